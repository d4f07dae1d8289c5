// Saved trees read back exactly, and damaged tree files are reported.
#include "common/tree_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "c45/pruner.h"
#include "c45/tree_builder.h"
#include "common/input_error.h"
#include "tests/case_fixture.h"

namespace zemri::learner {
namespace {

using testing::readCase;

struct TreeCase {
    const char* folder;
    const char* stem;
    // Goes to both the builder and the pruner, so that they agree on whether values may be
    // grouped.
    bool subsets;
};

TEST(TreeFile, SavedTreesReloadBitForBit) {
    const TreeCase cases[] = {
        {"labor", "labor", false},       // continuous, many unknowns: fractional weights
        {"opt-labor-s", "labor", true},  // value subsets
        {"iris", "iris", false},
        {"plant-008", "quarto", false},  // 1000 plant cases
    };
    for (const TreeCase& tc : cases) {
        auto c = readCase(tc.folder, tc.stem);
        c45::WorkingSet cases(c.data);
        c45::BuildOptions options;
        options.valueSubsets = tc.subsets;
        Tree raw = c45::TreeBuilder(c.names, cases, options).build();
        Tree pruned = copyTree(*raw);
        c45::Pruner(c.names, cases, 0.25f, tc.subsets).prune(*pruned);
        // A Tree is the sole owner of its nodes and can't be copied into a list, so the loop runs
        // over addresses.
        for (const Tree* tree : {&raw, &pruned}) {
            const std::string path = ::testing::TempDir() + "/roundtrip.tree";
            saveTree(path, **tree, c.names);
            Tree back = loadTree(path, c.names);
            EXPECT_TRUE(sameTree(**tree, *back)) << tc.folder;
            // Writing the reloaded tree again must give the same text, a check that does not rest
            // on sameTree.
            EXPECT_EQ(formatTree(*back, c.names), formatTree(**tree, c.names)) << tc.folder;
            std::remove(path.c_str());
        }
    }
}

TEST(TreeFile, AwkwardFloatsSurvive) {
    Names names;
    names.classes = {"a", "b"};
    names.attributes.push_back({"x", AttributeKind::Continuous, {}, 0});
    auto root = std::make_unique<TreeNode>();
    root->kind = NodeKind::Threshold;
    root->tested = 0;
    // These values expose careless printing: 0.1f is not exactly a tenth, 3.4e38f lies close to
    // the largest float, and 7.0000005f below is the next float after 7, which six digits would
    // turn into 7.
    root->cut = root->lower = root->upper = 0.1f;
    root->items = 1e-40f;  // subnormal
    root->errors = 3.4e38f;
    root->classDist = {1.0f / 3, -0.0f};
    for (int b = 0; b < 2; ++b) {
        auto leaf = std::make_unique<TreeNode>();
        leaf->leafClass = b;
        leaf->items = 7.0000005f;
        leaf->classDist = {0.2f, 0.7f};
        root->branches.push_back(std::move(leaf));
    }
    Tree back = parseTree(formatTree(*root, names), "x.tree", names);
    EXPECT_TRUE(sameTree(*root, *back));
}

TEST(TreeFile, ReportsDamagedFiles) {
    auto c = readCase("weather.numeric", "weathernumeric");
    c45::WorkingSet cases(c.data);
    Tree raw = c45::TreeBuilder(c.names, cases, {}).build();
    const std::string good = formatTree(*raw, c.names);
    struct Damage {
        const char* label;
        std::string text;
        // Three dots stand for the line number where it depends on the size of the grown tree.
        // Without them the whole message has to match.
        std::string expected;
    };
    const std::string header = "zemri-tree 1\nclasses 2\nattributes 4 d3 c c d2\n";
    const Damage damages[] = {
        {"empty", "", "ERROR: t.tree: not a saved tree (the first line must be \"zemri-tree 1\")"},
        {"not a tree", "hello\n",
         "ERROR: t.tree, line 1: not a saved tree (the first line must be \"zemri-tree 1\")"},
        {"binary", std::string("\0\1\2", 3),
         "ERROR: t.tree, line 1: not a saved tree (the first line must be \"zemri-tree 1\")"},
        {"other version", "zemri-tree 7\n",
         "ERROR: t.tree, line 1: unsupported tree format version"},
        {"other classes", "zemri-tree 1\nclasses 3\n",
         "ERROR: t.tree, line 2: the tree was made for a different class list"},
        {"other attributes", "zemri-tree 1\nclasses 2\nattributes 4 d3 c d2 d2\n",
         "ERROR: t.tree, line 3: the tree was made for different attributes (humidity)"},
        {"truncated", good.substr(0, good.size() / 2), "ERROR: t.tree, line ..."},
        {"no end", good.substr(0, good.rfind("end")),
         "ERROR: t.tree, line ...: expected \"end\" after the tree"},
        {"text after end", good + "L 0\n",
         "ERROR: t.tree, line ...: unexpected text after the end of the tree"},
        {"unknown node", header + "X 0\n", "ERROR: t.tree, line 4: expected a node (L, D, T or S)"},
        {"class out of range", header + "L 2 0x1p+0 0x0p+0 0x1p+0 0x0p+0\nend\n",
         "ERROR: t.tree, line 4: class 2 is out of range"},
        {"attribute out of range", header + "D 9 3 0 0x1p+0 0x0p+0 0x1p+0 0x0p+0\n",
         "ERROR: t.tree, line 4: attribute 9 is out of range"},
        {"threshold on discrete",
         header + "T 0 2 0x1p+0 0x1p+0 0x1p+0 0 0x1p+0 0x0p+0 0x1p+0 0x0p+0\n",
         "ERROR: t.tree, line 4: test does not suit the attribute's kind"},
        {"wrong branch count", header + "D 0 2 0 0x1p+0 0x0p+0 0x1p+0 0x0p+0\n",
         "ERROR: t.tree, line 4: wrong number of branches"},
        {"bad number", header + "L 0 many 0x0p+0 0x1p+0 0x0p+0\n",
         "ERROR: t.tree, line 4: expected a number for case count"},
        {"nan", header + "L 0 nan 0x0p+0 0x1p+0 0x0p+0\n",
         "ERROR: t.tree, line 4: expected a number for case count"},
        {"short line", header + "L 0 0x1p+0\n", "ERROR: t.tree, line 4: line ends too early"},
        {"long line", header + "L 0 0x1p+0 0x0p+0 0x1p+0 0x0p+0 7\n",
         "ERROR: t.tree, line 4: unexpected text at the end of the line"},
        {"missing branches",
         header + "D 0 3 0 0x1p+0 0x0p+0 0x1p+0 0x0p+0\nL 0 0x1p+0 0x0p+0 0x1p+0 0x0p+0\n",
         "ERROR: t.tree, line 5: unexpected end of file inside the tree"},
    };
    std::string deep = header;
    for (int level = 0; level < 10001; ++level)
        deep += "T 1 2 0x1p+0 0x1p+0 0x1p+0 0 0x1p+0 0x0p+0 0x1p+0 0x0p+0\n";
    const Damage tooDeep{"too deep", deep,
                         "ERROR: t.tree, line 10004: the tree is more than 10000 levels deep"};
    std::vector<Damage> all(std::begin(damages), std::end(damages));
    all.push_back(tooDeep);
    for (const Damage& d : all) {
        try {
            parseTree(d.text, "t.tree", c.names);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // texts run.
            ADD_FAILURE() << d.label << ": no error";
        } catch (const InputError& e) {
            std::string message = e.what();
            std::string expected = d.expected;
            auto dots = expected.find("...");
            if (dots == std::string::npos) {
                EXPECT_EQ(message, expected) << d.label;
            } else {
                EXPECT_EQ(message.substr(0, dots), expected.substr(0, dots))
                    << d.label << ": " << message;
                // The tail is empty for the truncated text and then matches any message, so there
                // only the part before the dots is checked.
                std::string tail = expected.substr(dots + 3);
                EXPECT_TRUE(message.ends_with(tail)) << d.label << ": " << message;
            }
        }
    }
}

TEST(TreeFile, SeveralTreesReadBackInOrder) {
    auto c = readCase("iris", "iris");
    c45::WorkingSet cases(c.data);
    std::vector<Tree> trees;
    // Different minimum sizes are meant to give different trees, so that a wrong order would show.
    for (int minObjs : {2, 5, 40}) {
        c45::BuildOptions options;
        options.minObjs = minObjs;
        trees.push_back(c45::TreeBuilder(c.names, cases, options).build());
    }
    const std::string path = ::testing::TempDir() + "/several.unpruned";
    saveTree(path, *trees[0], c.names);
    appendTree(path, *trees[1], c.names);
    appendTree(path, *trees[2], c.names);
    std::vector<Tree> back = loadTrees(path, c.names);
    ASSERT_EQ(back.size(), 3u);
    for (std::size_t t = 0; t < 3; ++t) EXPECT_TRUE(sameTree(*trees[t], *back[t])) << "tree " << t;
    // The one-tree reader takes the first; saving again starts afresh.
    EXPECT_TRUE(sameTree(*loadTree(path, c.names), *trees[0]));
    saveTree(path, *trees[2], c.names);
    EXPECT_EQ(loadTrees(path, c.names).size(), 1u);
    std::remove(path.c_str());

    // Damage in a later tree is found and named by its line.
    const std::string one = formatTree(*trees[2], c.names);
    // One undamaged tree takes this many lines, so damage in the second or third must be reported
    // beyond them.
    const long lines = static_cast<long>(std::count(one.begin(), one.end(), '\n'));
    // A second tree cut in half, a third with only its first line, and a second without its end
    // line, set off by a blank line.
    const std::string damaged[] = {one + one.substr(0, one.size() / 2),
                                   one + one + "zemri-tree 1\n",
                                   one + "\n" + one.substr(0, one.rfind("end"))};
    for (const std::string& text : damaged) {
        try {
            parseTrees(text, "t.unpruned", c.names);
            ADD_FAILURE() << "no error";
        } catch (const InputError& e) {
            const std::string message = e.what();
            const std::size_t at = message.find("line ");
            ASSERT_NE(at, std::string::npos) << message;
            // The offset skips the five characters of "line ", and stol reads the digits up to the
            // first other character. The assertion above has to come first, since npos gives no
            // position to read from.
            EXPECT_GT(std::stol(message.substr(at + 5)), lines) << message;
        }
    }
}

TEST(TreeFile, MissingFileSaysCannotOpen) {
    Names names;
    names.classes = {"a"};
    try {
        loadTree("/nonexistent/quarto.unpruned", names);
        ADD_FAILURE() << "no error";
    } catch (const InputError& e) {
        // No line number appears because the file fails to open before a line is read.
        EXPECT_STREQ(e.what(), "ERROR: cannot open file /nonexistent/quarto.unpruned");
    }
}

}  // namespace
}  // namespace zemri::learner
