// consultr's decision: the probability of each condition and the first
// rule strong enough.
#include <gtest/gtest.h>

#include "common/names_reader.h"
#include "tests/dialogue/dialogue_fixture.h"

namespace zemri::learner::consultr {
namespace {

TEST(RuleConsultant, ThresholdProbability) {
    struct Case {
        float low, high, cut;
        bool above;
        float p;
    };
    const Case cases[] = {
        {3, 3, 5, false, 1}, {3, 3, 5, true, 0},  {5, 5, 5, false, 1},     {5, 5, 5, true, 0},
        {6, 6, 5, false, 0}, {6, 6, 5, true, 1},  {4, 8, 5, false, 0.25f}, {4, 8, 5, true, 0.75f},
        {5, 8, 5, false, 0}, {2, 5, 5, false, 1},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(thresholdProbability(c.low, c.high, c.cut, c.above), c.p)
            << c.low << " - " << c.high << (c.above ? " > " : " <= ") << c.cut;
    }
}

const Names& names() {
    static const Names n = parseNames(
        "yes, no, maybe.\n"
        "colour: red, green, blue.\n"
        "size: continuous.\n",
        "t.names");
    return n;
}

// 1: colour in {red, green}, size > 10 -> no [90%]; 2: colour = blue -> maybe
// [70%]; 3: size <= 2 -> no [40%]; default yes.
SavedRuleSet sampleRules() {
    return parseRules(
        "zemri-rules 1\nclasses 3\nattributes 2 d3 c\nrules 3\n"
        "rule 1 class 1 error 0.1 conditions 2\n  S 0 in 2 1 2\n  T 1 > 10\n"
        "rule 2 class 2 error 0.3 conditions 1\n  D 0 = 3\n"
        "rule 3 class 1 error 0.6 conditions 1\n  T 1 <= 2\n"
        "default 0\nend\n",
        "t.rules", names());
}

TEST(RuleConsultant, Listing) {
    EXPECT_EQ(formatSavedRules(sampleRules(), names()),
              "\nRule 1:\n    \tcolour in {red, green}\n    \tsize > 10\n\t->  class no  [90.0%]\n"
              "\nRule 2:\n    \tcolour = blue\n\t->  class maybe  [70.0%]\n"
              "\nRule 3:\n    \tsize <= 2\n\t->  class no  [40.0%]\n"
              "\nDefault class: yes\n");
}

TEST(RuleConsultant, Decisions) {
    struct Case {
        const char* input;
        const char* dialogue;
    };
    const Case cases[] = {
        {"red\n12\n", "colour: size: \nDecision:\n\tno  CF = 0.90\n"},
        // A distribution over the subset: 0.6 of it, times 0.9.
        {"red: 0.3, green: 0.3\n12\n", "colour: size: \nDecision:\n\tno  CF = 0.54\n"},
        // Below one half the rule is given up before size is asked.
        {"red: 0.2, green: 0.2\n", "colour: \nDecision:\n\tmaybe  CF = 0.42\n"},
        {"blue\n", "colour: \nDecision:\n\tmaybe  CF = 0.70\n"},
        // Rule 3 (40%) decides on a sure size; a range a quarter below the cut
        // falls short of one half.
        {"?\n1\n", "colour: size: \nDecision:\n\tno  CF = 0.40\n"},
        {"?\n0 - 8\n", "colour: size: \nDecision:\n\tyes (default class)\n"},
        {"red\n8 - 16\n", "colour: size: \nDecision:\n\tno  CF = 0.67\n"},
        {"green\n?\n", "colour: size: \nDecision:\n\tyes (default class)\n"},
    };
    const SavedRuleSet rules = sampleRules();
    for (const Case& c : cases) {
        EXPECT_EQ(
            dialogue::testing::consultRules(names(), rules, std::string(c.input) + "q\n", false),
            std::string("\n") + c.dialogue + "\nRetry, new case or quit [r,n,q]: ")
            << c.input;
    }
}

}  // namespace
}  // namespace zemri::learner::consultr
