#pragma once
// A learning cycle on its own: a plant at its start state, the settings at
// their defaults, a trace list and a rule base, with no window around it. It
// counts the outside programs it is about to start.
#include <string>

#include "learning/learning_cycle.h"
#include "plant/event_sequence.h"
#include "support/rule_base_fixture.h"

namespace zemri::testing {

class LearningCycleTest : public RuleBaseTest {
protected:
    int programsStarted = 0;
    EventSequence events;
    LearningCycle learning{plant,    events,        ruleBase,
                           settings, std::string(), [this] { ++programsStarted; }};
};

}  // namespace zemri::testing
