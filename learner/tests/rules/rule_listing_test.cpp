// The printed layout of rules: what readers of c4.5rules output parse.
#include "c45rules/rule_listing.h"

#include <gtest/gtest.h>

#include "tests/rules/rules_fixture.h"

namespace zemri::learner::rules {
namespace {

// The conditions contradict each other on purpose: the test is about layout alone. They print in
// the order stored, with "size > 1.25" first and "size <= 1.25" last.
TEST(RuleListing, RuleLayout) {
    testing::Fixture f =
        testing::makeFixture("good, bad.\nsize: continuous.\ncolour: red, green, blue.\n",
                             "1.25, red, good\n3, blue, bad\n");
    TestTable tests(f.names, f.data);
    auto cut = testing::threshold(0, 1.25f, testing::leaf(0, 1), testing::leaf(1, 1));
    auto colour = testing::discrete(
        1, testing::branches(testing::leaf(0, 1), testing::leaf(0, 0), testing::leaf(1, 1)));
    TreeNode subset;
    subset.kind = NodeKind::Subset;
    subset.tested = 1;
    // Slot 0 is no value and slots 1 to 3 are red, green and blue. The first subset prints as "in
    // {red, blue}", while the second holds green alone and prints with "=" like a discrete test.
    subset.subsets = {{false, true, false, true}, {false, false, true, false}};
    subset.branches.push_back(testing::leaf(0, 1));
    subset.branches.push_back(testing::leaf(1, 1));
    const int t = tests.find(*cut), d = tests.find(*colour), s = tests.find(subset);

    Rule rule;
    rule.number = 12;
    rule.cls = 1;
    // The listing shows the accuracy, not the error: 100 * (1 - 0.0849) = 91.51, printed as 91.5%.
    rule.error = 0.0849f;
    rule.conditions = {{t, 1}, {d, 2}, {s, 0}, {s, 1}, {t, 0}};
    EXPECT_EQ(formatRule(rule, tests, f.names),
              "\nRule 12:\n"
              "    \tsize > 1.25\n"
              "    \tcolour = blue\n"
              "    \tcolour in {red, blue}\n"
              "    \tcolour = green\n"
              "    \tsize <= 1.25\n"
              "\t->  class bad  [91.5%]\n");

    RuleSet set;
    set.rules.push_back(rule);
    set.defaultClass = 0;
    const std::string all = formatRuleSet(set, tests, f.names);
    // The expected tail is 21 characters long, both newlines included, so the number must change
    // with the text.
    EXPECT_EQ(all.substr(all.size() - 21), "\nDefault class: good\n");
}

TEST(RuleListing, CutsPrintAsTheClassicProgramsDo) {
    // Six significant digits are kept, which hides the float's rounding in 0.6 and 4.9 and turns
    // 1234567 into 1.23457e+06.
    const std::pair<float, const char*> rows[] = {
        {0.6f, "0.6"},      {4.9f, "4.9"}, {2.5f, "2.5"}, {10, "10"}, {1234567, "1.23457e+06"},
        {-0.001f, "-0.001"}};
    for (auto [cut, text] : rows) EXPECT_EQ(formatCut(cut), text);
}

}  // namespace
}  // namespace zemri::learner::rules
