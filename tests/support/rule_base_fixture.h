#pragma once
// A rule base on its own: a plant at its start state, the settings at their
// defaults and a trace list, with no window around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plant/plant.h"
#include "rules/rule_base.h"
#include "settings/settings.h"
#include "text/text_list.h"

namespace zemri::testing {

class RuleBaseTest : public ::testing::Test {
protected:
    Plant plant;
    Settings settings;
    TextList trace;
    RuleBase ruleBase{plant, settings, trace};

    // Selects without running any reaction, to set up a plant situation.
    void Set(const std::string& group, const std::string& value) {
        const int g = plant.FindGroup(group);
        ASSERT_GE(g, 0) << group;
        const int v = plant.FindValue(g, value);
        ASSERT_GE(v, 0) << value;
        plant.Select(g, v);
    }
    static void Fill(TextList& list, const std::vector<std::string>& lines) {
        list.Clear();
        for (const auto& line : lines) list.Add(line);
    }
    static std::vector<std::string> Lines(const TextList& list) { return list.Lines(); }
};

}  // namespace zemri::testing
