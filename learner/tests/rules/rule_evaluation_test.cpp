// Evaluating an ordered rule set: the table, dropping an unhelpful rule and
// the confusion matrix.
#include "c45rules/rule_evaluation.h"

#include <gtest/gtest.h>

#include "tests/rules/rules_fixture.h"

namespace zemri::learner::rules {
namespace {

// With default class y, rule 1 fires on the three p cases and is right on one, where the default
// would err, and wrong on two, where the default would be right. Its advantage is 1 - 2 = -1, so
// it goes and the table is worked out again.
TEST(RuleEvaluation, RuleThatDoesMoreHarmThanGoodIsDropped) {
    testing::Fixture f =
        testing::makeFixture("y, n.\na: p, q, r.\n", "p, y\np, y\np, n\nq, n\nq, n\nr, y\n");
    TestTable tests(f.names, f.data);
    const int a = tests.find(*testing::discrete(
        0, testing::branches(testing::leaf(0, 1), testing::leaf(0, 1), testing::leaf(0, 1))));
    RuleSet set;
    Rule p, q, never;
    p.number = 1, p.cls = 1, p.error = 0.4f, p.conditions = {{a, 0}};
    q.number = 2, q.cls = 1, q.error = 0.1f, q.conditions = {{a, 1}};
    never.number = 3, never.cls = 1, never.error = 0.95f,
    never.conditions = {{a, 2}};  // too weak to fire
    set.rules = {p, q, never};
    set.defaultClass = 0;

    std::string out;
    // The result counts the errors left after the drop: only the case "p, n", which now falls to
    // the default y. With rule 1 in place there were two.
    EXPECT_EQ(evaluateRuleSet(set, f.data, f.names, tests, true, out), 1);
    const std::string header =
        "\nRule  Size  Error  Used  Wrong\t          Advantage\n"
        "----  ----  -----  ----  -----\t          ---------\n";
    EXPECT_EQ(out, header +
                       "   1     1  40.0%     3      2 (66.7%)\t    -1 (1|2) \tn\n"
                       "   2     1  10.0%     2      0 (0.0%)\t     2 (2|0) \tn\n"
                       "\nDrop rule 1\n" +
                       header +
                       "   2     1  10.0%     2      0 (0.0%)\t     2 (2|0) \tn\n"
                       "\nTested 6, errors 1 (16.7%)   <<\n"
                       "\n\n\t  (a)  (b)\t<-classified as\n"
                       "\t ---- ----\n"
                       "\t    3     \t(a): class y\n"
                       "\t    1    2\t(b): class n\n"
                       "\n");
    // Rule 3 is still in the set beside rule 2. It has no line in either table because it never
    // fires, and only rule 1 is dropped.
    ASSERT_EQ(set.rules.size(), 2u);
    EXPECT_EQ(set.rules[0].number, 2);

    // Without dropping (as on test cases) the harmful rule stays.
    set.rules = {p, q};
    // The first run left "Drop rule 1" in the text, which would spoil the search below.
    out.clear();
    // The two errors are the "p, y" cases that rule 1 calls n.
    EXPECT_EQ(evaluateRuleSet(set, f.data, f.names, tests, false, out), 2);
    EXPECT_EQ(set.rules.size(), 2u);
    EXPECT_EQ(out.find("Drop rule"), std::string::npos);
}

}  // namespace
}  // namespace zemri::learner::rules
