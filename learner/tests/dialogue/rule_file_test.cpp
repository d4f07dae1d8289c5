// Saved rule sets read back exactly, and damaged rule files are reported
// with their line.
#include "common/rule_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "common/input_error.h"
#include "common/names_reader.h"

namespace zemri::learner {
namespace {

// Checks that a rule set written as text reads back unchanged, and that a damaged text is refused
// with the right message and line. A small set built in memory is the common starting point: the
// tests format it, alter the set or its text, and parse the result against the same names. The
// attribute list mixes discrete, continuous and ignored kinds, so the header line and the checks
// against the names are exercised too.
Names sampleNames() {
    return parseNames(
        "yes, no, maybe.\n"
        "colour: red, green, blue, grey.\n"
        "size: continuous.\n"
        "note: ignore.\n"
        "shape: round, square.\n",
        "t.names");
}

// Codes count from 1 in the order of the names: discrete(3, 2) is shape = square, written "D 3 =
// 2".
RuleCondition discrete(int att, ValueNo v) {
    RuleCondition c;
    c.kind = NodeKind::Discrete;
    c.attribute = att;
    c.value = v;
    return c;
}

// With above set the condition is written with ">", otherwise with "<=".
RuleCondition threshold(int att, float cut, bool above) {
    RuleCondition c;
    c.kind = NodeKind::Threshold;
    c.attribute = att;
    c.cut = cut;
    c.above = above;
    return c;
}

// The values are indexed by code, with slot 0 left false. {false, true, false, true, true} stands
// for red, blue and grey and is written "3 1 3 4": the count, then the codes.
RuleCondition subset(int att, std::vector<bool> values) {
    RuleCondition c;
    c.kind = NodeKind::Subset;
    c.attribute = att;
    c.values = std::move(values);
    return c;
}

SavedRuleSet sampleRules() {
    SavedRuleSet set;
    set.rules.push_back({0, 0.158493f, {threshold(1, 4.5f, true), discrete(3, 2)}});
    // One third has no exact float, so the file needs enough digits, 0.33333334, to give back the
    // same bits.
    set.rules.push_back({2, 1.0f / 3, {subset(0, {false, true, false, true, true})}});
    set.rules.push_back({1, 0, {}});  // no condition: always holds
    set.defaultClass = 1;
    return set;
}

TEST(RuleFile, LayoutIsReadable) {
    // The ignored attribute keeps its place as "i", which is why shape has number 3. Rules are
    // numbered from 1, classes and attributes from 0.
    EXPECT_EQ(formatRules(sampleRules(), sampleNames()),
              "zemri-rules 1\n"
              "classes 3\n"
              "attributes 4 d4 c i d2\n"
              "rules 3\n"
              "rule 1 class 0 error 0.158493 conditions 2\n"
              "  T 1 > 4.5\n"
              "  D 3 = 2\n"
              "rule 2 class 2 error 0.33333334 conditions 1\n"
              "  S 0 in 3 1 3 4\n"
              "rule 3 class 1 error 0 conditions 0\n"
              "default 1\n"
              "end\n");
}

TEST(RuleFile, NumbersReadBackBitForBit) {
    const Names names = sampleNames();
    SavedRuleSet set = sampleRules();
    // Values that a short decimal form or careless parsing would change: a negative zero, one
    // below the normal range, one near the largest float, and a neighbour of 1. 16777217 is 2^24 +
    // 1, which a float already rounds to 16777216.
    const float awkward[] = {0.1f,    -0.0f,        1e-40f /* subnormal */,
                             3.4e38f, -123456.789f, std::nextafter(1.0f, 0.0f),
                             7e-8f,   16777217.0f};
    for (float cut : awkward) set.rules[0].conditions.push_back(threshold(1, cut, false));
    // The smallest positive float, still a valid error rate within 0..1.
    set.rules[1].error = std::nextafter(0.0f, 1.0f);
    const std::string text = formatRules(set, names);
    const SavedRuleSet back = parseRules(text, "t.rules", names);
    EXPECT_EQ(back, set);
    // Negative zero equals zero, so the comparison above would miss a lost sign; the sign bits are
    // compared on their own.
    for (std::size_t k = 0; k < set.rules[0].conditions.size(); ++k) {
        EXPECT_EQ(std::signbit(back.rules[0].conditions[k].cut),
                  std::signbit(set.rules[0].conditions[k].cut));
    }
    EXPECT_EQ(formatRules(back, names), text);

    const std::string path = ::testing::TempDir() + "/roundtrip.rules";
    saveRules(path, set, names);
    EXPECT_EQ(loadRules(path, names), set);
    std::remove(path.c_str());

    // The smallest set, with no rules at all, must make the round trip as well.
    EXPECT_EQ(parseRules(formatRules(SavedRuleSet{}, names), "t.rules", names), SavedRuleSet{});
}

TEST(RuleFile, CrLfLinesAndBlankLinesRead) {
    const Names names = sampleNames();
    std::string text;
    // Ends every line with CR LF and puts an empty line after it, even after "end".
    for (char c : formatRules(sampleRules(), names)) {
        text += c == '\n' ? std::string("\r\n\r\n") : std::string(1, c);
    }
    EXPECT_EQ(parseRules(text, "t.rules", names), sampleRules());
}

TEST(RuleFile, DamageIsReportedWithItsLine) {
    const Names names = sampleNames();
    const std::string good = formatRules(sampleRules(), names);
    // Changes the first match in the good text. A pattern that is not there makes replace throw,
    // so a case cannot silently test undamaged text.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Damage {
        std::string text;
        // Lines count from 1; the empty text has no line and is reported with 0.
        long line;
        const char* what;
    };
    // The line is where the reader notices the damage, which may come later than the change: with
    // "rules 4" it is 11, where "default" stands in place of a fourth rule. When the text stops
    // early, it is the last line present.
    const Damage cases[] = {
        {"", 0, "not a saved rule set"},
        {"zemri-tree 1\n", 1, "not a saved rule set"},
        {replaced("rules 1", "rules 2"), 1, "unsupported rule file version"},
        {replaced("classes 3", "classes 2"), 2, "different class list"},
        {replaced("d4 c i d2", "d4 c c d2"), 3, "different attributes (note)"},
        {replaced("d4 c i d2", "d4 c i"), 3, "line ends too early"},
        {replaced("rules 3", "rules 4"), 11, "expected \"rule\""},
        {replaced("rules 3", "rules -1"), 4, "rule count -1 is out of range"},
        {replaced("rule 2 class", "rule 5 class"), 8, "rule number out of order"},
        {replaced("class 0 error", "class 3 error"), 5, "class 3 is out of range"},
        {replaced("error 0.158493", "error nan"), 5, "expected a number for error rate"},
        {replaced("error 0.158493", "error 1.5"), 5, "error rate outside 0..1"},
        {replaced("T 1 > 4.5", "T 1 > inf"), 6, "expected a number for threshold"},
        {replaced("T 1 > 4.5", "T 1 >= 4.5"), 6, "expected \"<=\" or \">\""},
        {replaced("T 1 > 4.5", "T 0 > 4.5"), 6, "does not suit the attribute's kind"},
        {replaced("T 1 > 4.5", "D 2 = 1"), 6, "ignored attribute"},
        {replaced("D 3 = 2", "D 3 = 3"), 7, "value code 3 is out of range"},
        {replaced("D 3 = 2", "D 9 = 1"), 7, "attribute 9 is out of range"},
        {replaced("D 3 = 2", "X 3 = 2"), 7, "expected a condition"},
        {replaced("S 0 in 3 1 3 4", "S 0 in 3 1 3 3"), 9, "value listed twice"},
        {replaced("S 0 in 3 1 3 4", "S 0 in 3 1 3"), 9, "line ends too early"},
        {replaced("S 0 in 3 1 3 4", "S 0 in 3 1 3 4 2"), 9, "unexpected text at the end"},
        {replaced("default 1", "default 7"), 11, "default class 7 is out of range"},
        {replaced("end\n", "end\nmore\n"), 13, "unexpected text after the end"},
        {good.substr(0, good.find("default")), 10, "expected \"default\""},
        {good.substr(0, good.find("  S 0")), 8, "unexpected end of file inside rule 2"},
    };
    for (const Damage& d : cases) {
        try {
            parseRules(d.text, "t.rules", names);
            // Reached only if the damaged text was accepted; it does not end the loop, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << d.what;
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(d.what), std::string::npos) << e.what();
            EXPECT_EQ(e.line(), d.line) << e.what();
        }
    }
}

TEST(RuleFile, MissingFileIsReported) {
    try {
        loadRules(::testing::TempDir() + "/none.rules", sampleNames());
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open file"), std::string::npos);
    }
}

}  // namespace
}  // namespace zemri::learner
