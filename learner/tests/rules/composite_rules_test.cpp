// The candidates of the composite rule set of several trees.
#include "c45rules/composite_rules.h"

#include <gtest/gtest.h>

#include "tests/rules/rules_fixture.h"

namespace zemri::learner::rules {
namespace {

// Three rules from tree 0 and five from tree 1 go in. Two of tree 1's repeat a rule of tree 0, so
// 3 + 5 - 2 = 6 candidates must come out.
TEST(CompositeRules, RepeatsAcrossTreesAreLeftOutAndTheLargerErrorKept) {
    testing::Fixture f = testing::weather();
    TestTable tests(f.names, f.data);
    // Two trees, each with a value-subset test of its own on outlook.
    Tree first = testing::discrete(
        0, testing::branches(testing::leaf(0, 5), testing::leaf(0, 4), testing::leaf(1, 5)));
    Tree second = testing::discrete(2, testing::branches(testing::leaf(1, 7), testing::leaf(0, 7)));
    const int outlook = tests.find(*first), humidity = tests.find(*second);
    Tree subsetA = testing::discrete(0, {});
    subsetA->kind = NodeKind::Subset;
    // Slot 0 stands for no value, so the first branch takes sunny and overcast and the second
    // takes rainy.
    subsetA->subsets = {{false, true, true, false}, {false, false, false, true}};
    Tree subsetB = testing::discrete(0, {});
    subsetB->kind = NodeKind::Subset;
    subsetB->subsets = subsetA->subsets;
    const int inA = tests.find(*subsetA), inB = tests.find(*subsetB);
    // Both nodes hold equal subsets, yet each must get a test number of its own. Otherwise inB's
    // rule below would repeat inA's and the count would be five.
    ASSERT_NE(inA, inB);

    auto rule = [](int number, ClassNo cls, float error, std::vector<Condition> conditions) {
        Rule r;
        r.number = number;
        r.cls = cls;
        r.error = error;
        r.conditions = std::move(conditions);
        return r;
    };
    RuleSet tree0, tree1;
    tree0.rules = {rule(3, 0, 0.2f, {{outlook, 1}}), rule(1, 1, 0.3f, {{humidity, 0}}),
                   rule(2, 0, 0.4f, {{inA, 0}})};
    tree1.rules = {rule(1, 1, 0.5f, {{humidity, 0}}),  // repeats tree 0's rule 1, worse
                   rule(2, 1, 0.1f, {{outlook, 1}}),   // same test, another class
                   rule(3, 0, 0.1f, {{outlook, 1}}),   // repeats, better: 0.2 stays
                   rule(4, 0, 0.4f, {{inB, 0}}),       // another tree's subset test
                   rule(5, 0, 0.3f, {{outlook, 2}})};  // another value

    // The expected order is tree 0's rules as stored, then those of tree 1 that are new,
    // renumbered from 1 whatever their old numbers were.
    const std::vector<Rule> c = compositeCandidates({tree0, tree1}, tests);
    ASSERT_EQ(c.size(), 6u);
    // Humidity has errors 0.3 and 0.5 and ends with 0.5. Outlook = overcast for class 0 has 0.2
    // and 0.1 and keeps 0.2.
    const std::vector<std::pair<int, float>> expected = {{outlook, 0.2f}, {humidity, 0.5f},
                                                         {inA, 0.4f},     {outlook, 0.1f},
                                                         {inB, 0.4f},     {outlook, 0.3f}};
    for (std::size_t k = 0; k < c.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(c[k].number, static_cast<int>(k) + 1);
        EXPECT_EQ(c[k].conditions.front().test, expected[k].first);
        EXPECT_EQ(c[k].error, expected[k].second);
    }
    // This rule has the same condition as the first candidate, so only its class keeps the two
    // apart.
    EXPECT_EQ(c[3].cls, 1);
    EXPECT_EQ(c[5].conditions.front().outcome, 2);
    EXPECT_TRUE(compositeCandidates({}, tests).empty());
}

}  // namespace
}  // namespace zemri::learner::rules
