// Typed answers: values, distributions, ranges, unknowns and the mistakes
// that make the question come again.
#include "dialogue/answer.h"

#include <gtest/gtest.h>

#include "common/names_reader.h"

namespace zemri::learner::dialogue {
namespace {

const Names& names() {
    // Parsed once, on first use. The tests pick attributes by position, 0 for colour and 1 for
    // size, so a new attribute must go after these.
    static const Names n = parseNames(
        "yes, no.\n"
        "colour: red, green, blue, grey.\n"
        "size: continuous.\n",
        "t.names");
    return n;
}

// A "?" means unknown even with words after it, but a "t" directly behind it asks for the tree.
// Outer blanks and a final full stop are dropped; letter case counts, and a control character
// makes a name unknown.
TEST(Answer, DiscreteAnswers) {
    struct Case {
        const char* line;
        Reply reply;
        std::vector<float> probability;  // codes 1..4, when the reply is Value
    };
    // Probability not given out is shared equally among the values not named: "red: 0.5, blue:
    // 0.3" leaves 0.2, so green and grey get 0.1 each. A value named twice has its figures added.
    // The sum is bad when it exceeds 1, as 0.7 + 0.6 does, or when all four values are named and
    // reach only 0.95, since nobody is left to take the rest.
    const Case cases[] = {
        {"green", Reply::Value, {0, 1, 0, 0}},
        {"  blue  ", Reply::Value, {0, 0, 1, 0}},
        {"red: 0.5, blue: 0.3", Reply::Value, {0.5f, 0.1f, 0.3f, 0.1f}},
        {"grey: 0.4", Reply::Value, {0.2f, 0.2f, 0.2f, 0.4f}},
        {"red:0.25,green:0.25,blue:0.25,grey:0.25", Reply::Value, {0.25f, 0.25f, 0.25f, 0.25f}},
        {"red: 0.1, green: 0.2, blue: 0.7",
         Reply::Value,
         {0.1f, 0.2f, 0.7f, 0}},  // sums to 1 in decimals
        {"red: 0.3, red: 0.2", Reply::Value, {0.5f, 0.5f / 3, 0.5f / 3, 0.5f / 3}},
        {"red: 1, green: 0", Reply::Value, {1, 0, 0, 0}},
        {"green.", Reply::Value, {0, 1, 0, 0}},
        {"", Reply::Keep, {}},
        {" \t ", Reply::Keep, {}},
        {"?", Reply::Unknown, {}},
        {"? no idea", Reply::Unknown, {}},
        {"?t", Reply::ShowTree, {}},
        {"  ?tree", Reply::ShowTree, {}},
        {"purple", Reply::BadName, {}},
        {"Green", Reply::BadName, {}},
        {"red, purple", Reply::BadName, {}},
        {", red", Reply::BadName, {}},
        {"red\x01", Reply::BadName, {}},
        {"red, green", Reply::BadSum, {}},
        {"red: 0.7, green: 0.6", Reply::BadSum, {}},
        {"red: 0.3, green: 0.3, blue: 0.3, grey: 0.05", Reply::BadSum, {}},
        {"red: abc", Reply::BadProbability, {}},
        {"red: -0.5, green: 1", Reply::BadProbability, {}},
        {"red: 1.5", Reply::BadProbability, {}},
        {"red: nan", Reply::BadProbability, {}},
        {"red:", Reply::BadProbability, {}},
        {"red: 0.5: 0.2", Reply::BadProbability, {}},
    };
    const Attribute& colour = names().attributes[0];
    for (const Case& c : cases) {
        // A fresh answer for each row, so that known cannot be left over from the row before.
        Answer answer;
        EXPECT_EQ(readAnswer(c.line, colour, answer), c.reply) << c.line;
        if (c.reply != Reply::Value) {
            EXPECT_FALSE(answer.known) << c.line;
            continue;
        }
        ASSERT_TRUE(answer.known) << c.line;
        // One slot more than there are values, because the vector is indexed by value code; slot 0
        // is not checked. The assertion stops the test before the loop could read past a shorter
        // vector.
        ASSERT_EQ(answer.probability.size(), 5u) << c.line;
        for (std::size_t v = 1; v <= 4; ++v) {
            // Shares such as 0.5 / 3 are rounded, so they are compared with a tolerance.
            EXPECT_NEAR(answer.probability[v], c.probability[v - 1], 1e-6) << c.line;
        }
    }
}

TEST(Answer, ContinuousAnswers) {
    struct Case {
        const char* line;
        Reply reply;
        float low, high;
    };
    // A minus is a sign or a range mark depending on where it stands: "3 -5" is the range 3 to 5,
    // while "-2 - -1" has two negative ends. A single number gives low equal to high. 1e99 is a
    // well-formed number but too large for a float.
    const Case cases[] = {
        {"4.5", Reply::Value, 4.5f, 4.5f}, {" -3 ", Reply::Value, -3, -3},
        {"3 - 5", Reply::Value, 3, 5},     {"3-5", Reply::Value, 3, 5},
        {"3 -5", Reply::Value, 3, 5},      {"1e3 - 2E3", Reply::Value, 1000, 2000},
        {"5 - 3", Reply::Value, 3, 5},  // the same range
        {"-2 - -1", Reply::Value, -2, -1}, {"?", Reply::Unknown, 0, 0},
        {"?t", Reply::ShowTree, 0, 0},     {"", Reply::Keep, 0, 0},
        {"abc", Reply::BadNumber, 0, 0},   {"4.5x", Reply::BadNumber, 0, 0},
        {"3 - ", Reply::BadNumber, 0, 0},  {"3 - 5 - 7", Reply::BadNumber, 0, 0},
        {"3 5", Reply::BadNumber, 0, 0},   {"nan", Reply::BadNumber, 0, 0},
        {"inf", Reply::BadNumber, 0, 0},   {"1e99", Reply::BadNumber, 0, 0},
    };
    const Attribute& size = names().attributes[1];
    for (const Case& c : cases) {
        Answer answer;
        EXPECT_EQ(readAnswer(c.line, size, answer), c.reply) << c.line;
        EXPECT_EQ(answer.known, c.reply == Reply::Value) << c.line;
        if (c.reply == Reply::Value) {
            EXPECT_EQ(answer.low, c.low) << c.line;
            EXPECT_EQ(answer.high, c.high) << c.line;
        }
    }
}

TEST(Answer, BracketShowsTheKeptAnswer) {
    struct Case {
        int attribute;
        const char* line;
        const char* shown;
    };
    // For "red: 0.995" the other three get 0.005 / 3, about 0.0017 each, and the one value left is
    // shown without a figure. Range ends as close as 3 and 3.005 are shown as one number. Numbers
    // keep six significant digits, so 123456789 becomes 1.23457e+08.
    const Case cases[] = {
        {0, "blue", "blue"},
        {0, "red: 0.5, blue: 0.3", "red: 0.50, green: 0.10, blue: 0.30, grey: 0.10"},
        {0, "red: 0.995", "red"},  // the rest, below 0.01 each, is left out
        {0, "red: 0.98, green: 0.02", "red: 0.98, green: 0.02"},
        {1, "4.5", "4.5"},
        {1, "3 - 5", "3 - 5"},
        {1, "3 - 3.005", "3"},
        {1, "0.0691869", "0.0691869"},
        {1, "123456789", "1.23457e+08"},
    };
    for (const Case& c : cases) {
        const Attribute& a = names().attributes[static_cast<std::size_t>(c.attribute)];
        Answer answer;
        // Only an accepted answer has something to show, so a row that is not read as a value ends
        // the test here.
        ASSERT_EQ(readAnswer(c.line, a, answer), Reply::Value) << c.line;
        EXPECT_EQ(describeAnswer(answer, a), c.shown) << c.line;
    }
}

}  // namespace
}  // namespace zemri::learner::dialogue
