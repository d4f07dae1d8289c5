// Forming rules from a tree: which conditions are dropped, which rules are
// kept, and how they are numbered.
#include "c45rules/rule_former.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/rules/rules_fixture.h"

namespace zemri::learner::rules {
namespace {

using testing::branches;
using testing::discrete;
using testing::leaf;

std::string describeAll(const TestTable& tests, const Rule& rule) {
    std::string out;
    for (const Condition& c : rule.conditions) out += tests.describe(c) + ";";
    return out;
}

TEST(RuleFormer, WeatherTreeGivesTheClassicRules) {
    testing::Fixture f = testing::weather();
    TestTable tests(f.names, f.data);
    RuleFormer former(f.data, f.names.classCount(), tests, {});
    std::vector<Rule> rules;
    former.formRules(*testing::weatherTree(), rules);

    struct Expected {
        std::string conditions;
        ClassNo cls;
        float percent;  // 100 * (1 - error)
    };
    // "humidity = normal" loses "outlook = sunny": 7 cases, 1 error, is no worse.
    const std::vector<Expected> expected = {
        {"\toutlook = sunny;\thumidity = high;", 1, 63.0f},
        {"\thumidity = normal;", 0, 66.2f},
        {"\toutlook = overcast;", 0, 70.7f},
        {"\toutlook = rainy;\twindy = TRUE;", 1, 50.0f},
        {"\toutlook = rainy;\twindy = FALSE;", 0, 63.0f},
    };
    ASSERT_EQ(rules.size(), expected.size());
    for (std::size_t k = 0; k < rules.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(rules[k].number, static_cast<int>(k) + 1);
        EXPECT_EQ(describeAll(tests, rules[k]), expected[k].conditions);
        EXPECT_EQ(rules[k].cls, expected[k].cls);
        EXPECT_NEAR(100 * (1 - rules[k].error), expected[k].percent, 0.05);
    }
    EXPECT_EQ(rules[1].covers.count(), 7u);
}

TEST(RuleFormer, EmptyLeavesAndRepeatsGiveNoRule) {
    testing::Fixture f = testing::weather();
    auto form = [&](Tree tree) {
        TestTable tests(f.names, f.data);
        RuleFormer former(f.data, f.names.classCount(), tests, {});
        std::vector<Rule> rules;
        former.formRules(*tree, rules);
        std::vector<std::string> out;
        for (const Rule& r : rules)
            out.push_back(std::to_string(r.number) + ":" + describeAll(tests, r));
        return out;
    };
    auto sunny = [](ItemCount high) { return discrete(2, branches(leaf(1, high), leaf(0, 2))); };
    const std::vector<std::string> plain = {"1:\toutlook = sunny;\thumidity = high;",
                                            "2:\thumidity = normal;", "3:\toutlook = overcast;"};
    EXPECT_EQ(form(discrete(0, branches(sunny(3), leaf(0, 4), leaf(0, 5)))), plain);
    // A leaf with under one case gives no rule.
    EXPECT_EQ(form(discrete(0, branches(sunny(0.5f), leaf(0, 4), leaf(0, 5)))),
              (std::vector<std::string>{"1:\thumidity = normal;", "2:\toutlook = overcast;"}));
    // Both overcast leaves come down to "outlook = overcast": one rule.
    EXPECT_EQ(form(discrete(0, branches(sunny(3), discrete(3, branches(leaf(0, 2), leaf(0, 2))),
                                        leaf(0, 5)))),
              plain);
}

TEST(RuleFormer, RuleNoBetterThanItsClassShareIsDiscarded) {
    testing::Fixture f = testing::weather();
    TestTable tests(f.names, f.data);
    RuleFormer former(f.data, f.names.classCount(), tests, {});
    Tree tree = testing::weatherTree();
    const int outlook = tests.find(*tree), windy = tests.find(*tree->branches[2]);
    // windy = TRUE -> no: 6 cases, 3 errors, pessimistic 71%; dropping the
    // condition is worse (76%), but guessing "no" from its 5 in 14 does 62.5%.
    EXPECT_TRUE(former.generalise({{windy, 0}}, 1).conditions.empty());
    const Rule kept = former.generalise({{outlook, 2}, {windy, 0}}, 1);
    EXPECT_EQ(kept.conditions.size(), 2u);
    EXPECT_NEAR(kept.error, 0.5f, 1e-6);
}

TEST(RuleFormer, SingleLeafTreeGivesNoRules) {
    testing::Fixture f = testing::weather();
    TestTable tests(f.names, f.data);
    RuleFormer former(f.data, f.names.classCount(), tests, {});
    std::vector<Rule> rules;
    former.formRules(*leaf(0, 14), rules);
    EXPECT_TRUE(rules.empty());
}

TEST(RuleFormer, SignificanceTestDropsConditionsThatAddNothingSignificant) {
    testing::Fixture f = testing::weather();
    TestTable tests(f.names, f.data);
    DroppingOptions options;
    options.significance = 0.2;
    RuleFormer former(f.data, f.names.classCount(), tests, options);
    const int outlook = tests.find(*testing::weatherTree());
    const int windy = tests.find(*testing::weatherTree()->branches[2]);
    // rainy & FALSE -> yes: "rainy" has p = 0.36 given FALSE, then "FALSE"
    // alone has p = 0.34: nothing is left.
    EXPECT_TRUE(former.generalise({{outlook, 2}, {windy, 1}}, 0).conditions.empty());
    // rainy & TRUE -> no: p = 0.2 and 0.1, both kept at the 20% level.
    EXPECT_EQ(former.generalise({{outlook, 2}, {windy, 0}}, 1).conditions.size(), 2u);
}

TEST(RuleFormer, ConditionsOnUnknownValuesAreNotSatisfied) {
    testing::Fixture f = testing::makeFixture("y, n.\na: p, q.\nb: continuous.\n",
                                              "p, 1, y\n?, 1, y\np, ?, n\nq, 2, n\n");
    TestTable tests(f.names, f.data);
    auto d = discrete(0, branches(leaf(0, 2), leaf(1, 2)));
    auto t = testing::threshold(1, 1.5f, leaf(0, 2), leaf(1, 2));
    const int a = tests.find(*d), b = tests.find(*t);
    EXPECT_EQ(tests.coverage({a, 0}).count(), 2u);  // cases 0 and 2
    EXPECT_EQ(tests.coverage({a, 1}).count(), 1u);
    EXPECT_EQ(tests.coverage({b, 0}).count(), 2u);  // 1 and 1
    EXPECT_EQ(tests.coverage({b, 1}).count(), 1u);  // 2; the unknown is in neither

    // A subset test: a value goes down the last branch that holds it.
    TreeNode subset;
    subset.kind = NodeKind::Subset;
    subset.tested = 0;
    subset.subsets = {{false, true, true}, {false, true, false}};
    subset.branches.push_back(leaf(0, 2));
    subset.branches.push_back(leaf(1, 2));
    const int s = tests.find(subset);
    EXPECT_EQ(tests.coverage({s, 0}).count(), 1u);  // case 3 (q)
    EXPECT_EQ(tests.coverage({s, 1}).count(), 2u);  // cases 0 and 2 (p)
}

TEST(RuleFormer, RepeatsAreTheSameTestsWhateverTheThresholdDirection) {
    testing::Fixture f = testing::makeFixture("y, n.\na: p, q.\nb: continuous.\nc: p, q, r.\n",
                                              "p, 1, p, y\nq, 2, q, n\np, 3, r, y\n");
    TestTable tests(f.names, f.data);
    const int a = tests.find(*discrete(0, branches(leaf(0, 1), leaf(1, 1))));
    const int b = tests.find(*testing::threshold(1, 1.5f, leaf(0, 1), leaf(1, 1)));
    const int b2 = tests.find(*testing::threshold(1, 2.5f, leaf(0, 1), leaf(1, 1)));
    auto subsetNode = [] {
        TreeNode n;
        n.kind = NodeKind::Subset;
        n.tested = 2;
        n.subsets = {{false, true, true, false}, {false, false, false, true}};
        return n;
    };
    const TreeNode s1 = subsetNode(), s2 = subsetNode();
    const int c1 = tests.find(s1), c2 = tests.find(s2);
    EXPECT_NE(c1, c2);  // two nodes: two tests, though alike
    auto rule = [](std::vector<Condition> conditions) {
        Rule r;
        r.conditions = std::move(conditions);
        return r;
    };
    struct Row {
        std::vector<Condition> earlier, later;
        bool repeats;
    };
    const Row rows[] = {
        {{{a, 0}, {b, 0}}, {{a, 0}, {b, 1}}, true},    // b <= 1.5 repeats b > 1.5
        {{{a, 0}, {b, 0}}, {{a, 1}, {b, 0}}, false},   // another value of a
        {{{a, 0}, {b, 0}}, {{a, 0}, {b2, 0}}, false},  // another cut
        {{{a, 0}}, {{a, 0}, {b, 0}}, false},           // more conditions
        {{{c1, 0}}, {{c1, 1}}, true},                  // the same node, another branch
        {{{c1, 0}}, {{c2, 0}}, false},                 // another node
    };
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(RuleFormer::repeats(rule(rows[k].later), rule(rows[k].earlier), tests),
                  rows[k].repeats);
    }
}

TEST(RuleFormer, RuleCoveringNoCaseLosesConditionsUntilItCoversSome) {
    // The leaf a = v4, b = v1, c <= 77 holds only fractions of cases with
    // unknown values of a: no whole case meets its three conditions.
    testing::Fixture f = testing::makeFixture(
        "yes, no.\na: v0, v1, v2, v3, v4.\nb: v0, v1, v2.\nc: continuous.\n",
        "v4,v0,45,no\n?,v1,77,no\nv3,v0,94,no\nv1,v0,?,yes\nv0,v1,3,no\n?,v1,36,no\nv4,v0,84,no\n"
        "?,v0,10,no\nv2,v1,88,no\n?,v1,54,no\nv4,v1,80,yes\n");
    TestTable tests(f.names, f.data);
    RuleFormer former(f.data, f.names.classCount(), tests, {});
    const int a = tests.find(
        *discrete(0, branches(leaf(1, 1), leaf(1, 1), leaf(1, 1), leaf(1, 1), leaf(1, 1))));
    const int b = tests.find(*discrete(1, branches(leaf(1, 1), leaf(1, 1), leaf(1, 1))));
    const int c = tests.find(*testing::threshold(2, 77, leaf(1, 1), leaf(0, 1)));
    const Rule r = former.generalise({{a, 4}, {b, 1}, {c, 0}}, 1);
    EXPECT_EQ(describeAll(tests, r), "\tc <= 77;");
    EXPECT_EQ(r.covers.count(), 6u);
    EXPECT_NEAR(100 * (1 - r.error), 79.4f, 0.05);
}

// The rule formed from a = p, b = p, c = p for class y, on the cases of
// three two-valued attributes; its conditions as describeAll gives them.
std::string formedFromAllThree(const std::string& data) {
    testing::Fixture f = testing::makeFixture("y, n.\na: p, q.\nb: p, q.\nc: p, q.\n", data);
    TestTable tests(f.names, f.data);
    RuleFormer former(f.data, f.names.classCount(), tests, {});
    auto node = [](int att) { return discrete(att, branches(leaf(0, 1), leaf(1, 1))); };
    const int a = tests.find(*node(0)), b = tests.find(*node(1)), c = tests.find(*node(2));
    return describeAll(tests, former.generalise({{a, 0}, {b, 0}, {c, 0}}, 0));
}

TEST(RuleFormer, UncoveredRuleWhoseRemovalsAllErrMustBeatTheDefaultWhenItFirstCovers) {
    // No case meets a = p, b = p and c = p together. Target y, 11 of 20 cases:
    // the default rate is 1 - 12/22 = 45.5%.
    auto cases = [](const std::string& abOfOne) {
        std::string text;
        auto add = [&](const std::string& row, int times) {
            for (int k = 0; k < times; ++k) text += row + "\n";
        };
        add("q,p,p,y", 1);  // without a = p: 2 cases, 1 error (89.8%)
        add("q,p,p,n", 1);
        add(abOfOne, 1);    // without b = p: this case alone
        add("p,p,q,n", 2);  // without c = p: 2 cases, 2 errors
        add("q,q,p,y", 10);
        add("q,q,q,n", 5);
        return text;
    };
    struct Row {
        std::string abOfOne;  // the one case with a = p, b = q, c = p
        std::string rule;     // the rule formed, "" if none
    };
    // With an error in every removal, "a = p" goes first and the rule reaches
    // 2 cases, 1 error: no better than the default, so no rule, although it
    // would go on to "c = p" (13 cases, 2 errors, 30%). Once one removal
    // leaves a cover free of errors, the rule only has to beat the default
    // at its end.
    const Row rows[] = {
        {"p,q,p,n", ""},
        {"p,q,p,y", "\tc = p;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.abOfOne);
        EXPECT_EQ(formedFromAllThree(cases(row.abOfOne)), row.rule);
    }
}

TEST(RuleFormer, UncoveredRuleWeighsEmptyRemovalsAtTheDefaultRate) {
    // No case has a = p, so the rule a = p, b = p, c = p covers no case, and
    // neither do its removals of b or of c. Such a removal counts the class's
    // default rate: a removal that covers cases goes first only when its rate
    // is lower.
    struct Row {
        const char* data;
        const char* rule;  // the rule formed, "" if none
    };
    const Row rows[] = {
        // y 10 of 16, default 1 - 11/18 = 38.9%. Without a: 6 cases, no
        // error (79.4%), below the default: it goes first and stays.
        {"q,p,p,y\nq,p,p,y\nq,p,p,y\n?,p,p,y\n?,p,p,y\nq,p,p,y\n"
         "q,p,q,n\nq,p,q,n\nq,p,q,n\nq,q,p,n\nq,q,p,n\nq,q,p,n\n"
         "q,q,q,y\nq,q,q,y\nq,q,q,y\nq,q,q,y\n",
         "\tb = p;\tc = p;"},
        // y 13 of 23, default 1 - 14/25 = 44%. Without a: 5 cases, 2 errors
        // (about 65%): c goes first (the later of two empty removals), then a
        // (b = p: 15 cases, 2 errors, about 27%) before the empty removal of b.
        {"q,p,p,y\nq,p,p,y\n?,p,p,y\nq,p,p,n\nq,p,p,n\n"
         "q,p,q,y\nq,p,q,y\nq,p,q,y\nq,p,q,y\nq,p,q,y\n"
         "q,p,q,y\nq,p,q,y\nq,p,q,y\nq,p,q,y\nq,p,q,y\n"
         "q,q,q,n\nq,q,q,n\nq,q,q,n\nq,q,q,n\nq,q,q,n\nq,q,q,n\nq,q,q,n\nq,q,q,n\n",
         "\tb = p;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        EXPECT_EQ(formedFromAllThree(row.data), row.rule);
    }
}

}  // namespace
}  // namespace zemri::learner::rules
