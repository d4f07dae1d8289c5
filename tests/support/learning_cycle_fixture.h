#pragma once
// A learning cycle on its own: a plant at its start state, the settings at
// their defaults, a trace list and a rule base, with no window around it. It
// counts the outside programs it is about to start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "learning/learning_cycle.h"
#include "plant/event_sequence.h"
#include "plant/plant.h"
#include "rules/rule_base.h"
#include "settings/settings.h"
#include "text/text_list.h"

namespace zemri::testing {

class LearningCycleTest : public ::testing::Test {
protected:
    Plant plant;
    Settings settings;
    TextList trace;
    RuleBase ruleBase{plant, settings, trace};
    int programsStarted = 0;
    EventSequence events;
    LearningCycle learning{plant,    events,        ruleBase,
                           settings, std::string(), [this] { ++programsStarted; }};

    // Selects without running any reaction, to set up a plant situation.
    void Set(const std::string& group, const std::string& value) {
        const int g = plant.FindGroup(group);
        ASSERT_GE(g, 0) << group;
        const int v = plant.FindValue(g, value);
        ASSERT_GE(v, 0) << value;
        plant.Select(g, v);
    }
    static std::vector<std::string> Lines(const TextList& list) { return list.Lines(); }
};

}  // namespace zemri::testing
