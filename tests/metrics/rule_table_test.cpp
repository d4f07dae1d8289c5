// The rule table fed by hand-made event sequences and list contents: one row
// per rule body with its history, where it is now and its counters; and the
// table as a file.
#include <gtest/gtest.h>

#include <sstream>

#include "metrics/rule_table.h"
#include "metrics/rule_table_csv.h"

namespace zemri::metrics {
namespace {

constexpr RuleListKind kEmb = RuleListKind::Embryonic;
constexpr RuleListKind kAct = RuleListKind::Active;

// A list line whose counters could be read, which is what the fixed true means. For an embryonic
// line the two numbers are ok and nok, for an active one ativ and exc.
RuleLineNow Line(const char* body, RuleListKind list, int first, int second) {
    return RuleLineNow{body, list, true, first, second};
}

TEST(RuleTable, KeepsTheLifeOfEveryRuleByItsBody) {
    RuleTable t;
    // One finished press puts the rules created next in press 2, which firstPress must show.
    t.PressDone({});
    t.RuleCreated("Sensor_1=A, A_");  // during the second press
    t.RuleCreated("Sensor_2=C, B_");
    t.PressDone({});
    t.RuleCounted("Sensor_1=A, A_", kEmb, true);
    t.RuleCounted("Sensor_2=C, B_", kEmb, false);
    t.PressDone({});
    t.RuleCounted("Sensor_1=A, A_", kEmb, true);
    t.RulePromoted("Sensor_1=A, A_");
    t.RuleCounted("Sensor_1=A, A_", kAct, false);
    t.RuleDemoted("Sensor_1=A, A_");
    t.RuleDiscarded("Sensor_2=C, B_", kEmb);
    // The body is already known, so this adds to its old row instead of making a new one: created
    // becomes 2, while the earlier discard and contradiction stay counted.
    t.RuleCreated("Sensor_2=C, B_");  // learned once more

    ASSERT_EQ(t.Rows().size(), 2u);
    const RuleRow& a = t.Rows()[0];
    EXPECT_EQ(a.body, "Sensor_1=A, A_");
    EXPECT_EQ(a.firstPress, 2);
    EXPECT_EQ(a.created, 1);
    EXPECT_EQ(a.promoted, 1);
    EXPECT_EQ(a.demoted, 1);
    EXPECT_EQ(a.discarded, 0);
    // The history adds up over both lists: two embryonic agreements, and one contradiction counted
    // while the rule was active.
    EXPECT_EQ(a.agreements, 2);
    EXPECT_EQ(a.contradictions, 1);
    const RuleRow* c = t.Find("Sensor_2=C, B_");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->created, 2);
    EXPECT_EQ(c->discarded, 1);
    EXPECT_EQ(c->contradictions, 1);
    EXPECT_EQ(t.Find("Sensor_3=A, A_"), nullptr);
}

TEST(RuleTable, ARuleTypedIntoAListJoinsWhenAPassFirstCountsIt) {
    RuleTable t;
    // Four presses are done, so the count below falls in the fifth, and that becomes the rule's
    // first press.
    for (int k = 0; k < 4; ++k) t.PressDone({});
    t.TakeLists({Line("Sensor_4=A, C_", kAct, 0, 0)});
    EXPECT_TRUE(t.Rows().empty()) << "a typed line alone adds no row";

    t.RuleCounted("Sensor_4=A, C_", kAct, false);
    // The lists are taken again because the first call found no row to update; counting alone adds
    // the row, while its place and counters come from the lists.
    t.TakeLists({Line("Sensor_4=A, C_", kAct, 0, 1)});

    ASSERT_EQ(t.Rows().size(), 1u);
    const RuleRow& row = t.Rows()[0];
    EXPECT_EQ(row.firstPress, 5);
    // The rule was typed, not learned, so its row exists without any creation.
    EXPECT_EQ(row.created, 0);
    EXPECT_EQ(row.contradictions, 1);
    EXPECT_EQ(row.Place(), RulePlace::Active);
    ASSERT_TRUE(row.activeCounters.has_value());
    EXPECT_EQ(row.activeCounters->second, 1);
}

TEST(RuleTable, WhereEachRuleIsNowComesFromTheListsAsTheyAre) {
    RuleTable t;
    for (const char* body : {"e", "a", "b", "d"}) t.RuleCreated(body);
    // The false marks counters that could not be read, so the zeros after it must not appear as
    // values.
    RuleLineNow noCounters{"b", kEmb, false, 0, 0};
    // The second line of e raises its line count to 2 but leaves the counters at 3 and 1. Rule d
    // is in neither list and so shows as discarded, though no RuleDiscarded was sent. A body
    // without a row is passed over.
    t.TakeLists({Line("e", kEmb, 3, 1), Line("a", kAct, 7, 0), Line("b", kAct, 2, 2), noCounters,
                 Line("e", kEmb, 9, 9), Line("unknown", kAct, 1, 1)});

    const struct {
        const char* body;
        RulePlace place;
        const char* name;
    } cases[] = {{"e", RulePlace::Embryonic, "embryonic"},
                 {"a", RulePlace::Active, "active"},
                 {"b", RulePlace::Both, "both"},
                 {"d", RulePlace::Discarded, "discarded"}};
    for (const auto& c : cases) {
        const RuleRow* row = t.Find(c.body);
        ASSERT_NE(row, nullptr) << c.body;
        EXPECT_EQ(row->Place(), c.place) << c.body;
        EXPECT_EQ(PlaceName(row->Place()), c.name);
    }
    EXPECT_EQ(t.Find("e")->embryonicLines, 2);
    EXPECT_EQ(t.Find("e")->embryonicCounters->first, 3) << "the counters of the first line";
    EXPECT_FALSE(t.Find("b")->embryonicCounters.has_value()) << "counters that do not read";
    EXPECT_EQ(t.Find("unknown"), nullptr);

    // Each call replaces the earlier picture of the lists rather than adding to it, so empty lists
    // take away both the place and the counters.
    t.TakeLists({});
    EXPECT_EQ(t.Find("a")->Place(), RulePlace::Discarded);
    EXPECT_FALSE(t.Find("a")->activeCounters.has_value());
}

TEST(RuleTable, ANewStartOfTheRunEmptiesIt) {
    RuleTable t;
    // Without the reset this press would put the rule created later in press 2, not 1.
    t.PressDone({});
    t.RuleCreated("x");
    const unsigned generation = t.Generation();
    t.RunReset();
    EXPECT_TRUE(t.Rows().empty());
    EXPECT_EQ(t.Find("x"), nullptr);
    EXPECT_NE(t.Generation(), generation);
    t.RuleCreated("x");
    EXPECT_EQ(t.Rows()[0].firstPress, 1) << "presses count from the new start";
    EXPECT_EQ(t.Rows()[0].created, 1);
}

TEST(RuleTableFile, QuotesTheBodyAndLeavesTheCountersOfOtherListsEmpty) {
    RuleTable t;
    t.RuleCreated("Sensor_1=A, A_");
    t.RuleCounted("Sensor_1=A, A_", kEmb, true);
    // The letter is one byte, C7, in Windows-1252 and must come out as the two UTF-8 bytes C3 87;
    // each quote inside the body is doubled.
    t.RuleCreated("Sensor_1=\xC7\"x\", B_");  // typed: a Windows-1252 letter and quotes
    t.RuleDiscarded("Sensor_1=\xC7\"x\", B_", kEmb);
    // The agreements column holds the one event counted above, while ok, nok, ativ and exc are
    // copied from these lines, so 1 and 4 can stand in the same row.
    t.TakeLists({Line("Sensor_1=A, A_", kEmb, 1, 0), Line("Sensor_1=A, A_", kAct, 4, 2)});

    std::ostringstream out;
    WriteRuleTable(t, out);
    EXPECT_EQ(out.str(),
              "rule,place,first_press,created,promoted,demoted,discarded,agreements,"
              "contradictions,ok,nok,ativ,exc\n"
              "\"Sensor_1=A, A_\",both,1,1,0,0,0,1,0,1,0,4,2\n"
              "\"Sensor_1=\xC3\x87\"\"x\"\", B_\",discarded,1,1,0,0,1,0,0,,,,\n");
}

}  // namespace
}  // namespace zemri::metrics
