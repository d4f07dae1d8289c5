// The interpreters' side of the recorded dialogues whose tree or rule set
// our c4.5 and c4.5rules cannot make yet: the dialogue is held on the
// reference's own tree or rules, rebuilt from what the recording shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "c45/classifier.h"
#include "common/data_reader.h"
#include "common/error_estimate.h"
#include "common/tree_file.h"
#include "tests/dialogue/dialogue_fixture.h"

namespace zemri::learner::dialogue {
namespace {

using testing::consultRules;
using testing::consultTree;
using testing::dialogueFile;
using testing::expectedDialogue;

// ---- a tree as c4.5 prints it, read back --------------------------------

struct PrintedLine {
    // Number of "|   " prefixes taken off the line, so "|   |   x" is stored as "x" at depth 2.
    int depth;
    std::string text;
};

// Reads a printed tree by recursive descent. The constructor splits the text into lines with their
// depths, and read() then uses them up strictly in print order. It relies on the layout: branches
// of one test share a depth, and a branch without a leaf on its line is followed by its subtree
// one level deeper.
class PrintedTree {
public:
    PrintedTree(const std::string& text, const Names& names) : names_(names) {
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            // A last line without a line end runs to the end of the text; pos then passes the size
            // and the loop stops.
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(pos, end - pos);
            pos = end + 1;
            int depth = 0;
            while (line.compare(0, 4, "|   ") == 0) {
                line.erase(0, 4);
                ++depth;
            }
            lines_.push_back({depth, line});
        }
    }

    Tree read() {
        Tree root = node(0);
        // The recursion stops at the first line whose depth does not fit, so leftover lines show
        // that the layout was misread.
        EXPECT_EQ(next_, lines_.size()) << "lines left over";
        return root;
    }

private:
    // The test whose branches are printed at `depth` from the current line on.
    Tree node(int depth) {
        auto t = std::make_unique<TreeNode>();
        // The first line settles the attribute for the whole block; the lines of its siblings are
        // cut by the length of this same name.
        const std::string attribute = attributeOf(lines_[next_].text);
        t->tested = findAttribute(attribute);
        const Attribute& a = names_.attributes[static_cast<std::size_t>(t->tested)];
        bool valueSubsets = false;
        std::vector<std::pair<std::vector<bool>, Tree>> branches;
        while (next_ < lines_.size() && lines_[next_].depth == depth) {
            // The position moves on before the recursion below, so a nested call starts at the
            // first line of the subtree.
            const std::string rest = lines_[next_++].text.substr(attribute.size());
            const std::size_t brace = rest.find('}');
            // For a value list the colon is looked for from the closing brace on, since a value
            // name inside the braces may hold a colon itself.
            const std::size_t colon = rest.find(':', brace == std::string::npos ? 0 : brace);
            const std::string test = rest.substr(0, colon), leaf = rest.substr(colon + 1);
            // Nothing after the colon means that a subtree follows; otherwise the rest of the line
            // is the leaf.
            Tree branch = leaf.empty() ? node(depth + 1) : leafOf(leaf);
            // The vector is indexed by value code. Codes start at 1, hence the extra slot, and
            // slot 0 belongs to no named value.
            std::vector<bool> subset(static_cast<std::size_t>(a.valueCount()) + 1, false);
            if (test.compare(0, 4, " <= ") == 0 || test.compare(0, 3, " > ") == 0) {
                t->kind = NodeKind::Threshold;
                // The test text starts with a space, so the operator is at index 1; the number
                // follows after 4 characters for " <= " and 3 for " > ".
                const bool low = test[1] == '<';
                // Equal bounds make a hard threshold; only soften moves them apart.
                t->cut = t->lower = t->upper = std::stof(test.substr(low ? 4 : 3));
                // The second line of the pair repeats this resize without effect, so the branch
                // already stored survives. The "<=" side goes to slot 0 whichever side was printed
                // first.
                t->branches.resize(2);
                t->branches[low ? 0 : 1] = std::move(branch);
                continue;
            }
            if (test.compare(0, 3, " = ") == 0) {
                subset[static_cast<std::size_t>(a.findValue(test.substr(3)))] = true;
            } else {
                EXPECT_EQ(test.compare(0, 5, " in {"), 0) << test;
                valueSubsets = true;
                // Drops the five characters of " in {" and the closing brace: " in {a,b}" has 9
                // characters, so 3 are kept, "a,b".
                const std::string list = test.substr(5, test.size() - 6);
                for (std::size_t start = 0;;) {
                    const std::size_t comma = list.find(',', start);
                    // For the last value comma is npos, and the huge length that results is cut by
                    // substr to the end of the list.
                    subset[static_cast<std::size_t>(
                        a.findValue(list.substr(start, comma - start)))] = true;
                    if (comma == std::string::npos) break;
                    start = comma + 1;
                }
            }
            branches.emplace_back(std::move(subset), std::move(branch));
        }
        if (t->kind == NodeKind::Threshold) return t;
        if (valueSubsets) {
            // Branches as printed, leaves first: where a leaf stands among its
            // siblings changes no question.
            t->kind = NodeKind::Subset;
        } else {
            // Branches by value code; the print shows leaves first.
            t->kind = NodeKind::Discrete;
            // Vectors of bool compare slot by slot, so descending order puts the lowest value code
            // first: {0,1,0,0} for code 1 comes before {0,0,1,0} for code 2. countCases depends on
            // this order when it matches code v with branch v - 1.
            std::stable_sort(branches.begin(), branches.end(),
                             [](const auto& x, const auto& y) { return x.first > y.first; });
        }
        for (auto& [subset, branch] : branches) {
            // Subsets and branches are filled in step, so the same index in both means the same
            // branch.
            if (valueSubsets) t->subsets.push_back(subset);
            t->branches.push_back(std::move(branch));
        }
        return t;
    }

    // Takes the longest attribute name that starts the line, because one name may begin with
    // another: with "size" and "size class", a line on the latter matches both. An empty result
    // means no match, which findAttribute reports.
    std::string attributeOf(const std::string& line) const {
        std::string best;
        for (const Attribute& a : names_.attributes) {
            if (line.compare(0, a.name.size(), a.name) == 0 && a.name.size() > best.size())
                best = a.name;
        }
        return best;
    }

    int findAttribute(const std::string& name) const {
        for (int k = 0; k < names_.attributeCount(); ++k) {
            if (names_.attributes[static_cast<std::size_t>(k)].name == name) return k;
        }
        // Records the failure without stopping, as a fatal assertion needs a function returning
        // void; the 0 gives the caller an index to go on with.
        ADD_FAILURE() << "no attribute " << name;
        return 0;
    }

    // " C_ (4.0/2.2)"
    Tree leafOf(const std::string& text) const {
        auto t = std::make_unique<TreeNode>();
        // Skips the leading space and stops before " (": in " C_ (4.0/2.2)" that is found at 3, so
        // 3 - 1 = 2 characters are taken, "C_".
        t->leafClass = names_.findClass(text.substr(1, text.find(" (") - 1));
        return t;
    }

    // Held by reference, so the names must outlive the reader.
    const Names& names_;
    std::vector<PrintedLine> lines_;
    // Next line to use, shared by all levels of the recursion; it only moves forward.
    std::size_t next_ = 0;
};

// Counts and leaf errors of a pruned tree, from the training cases (all
// values known), as c4.5 saves them: a leaf's errors are its estimate.
void countCases(TreeNode& t, const DataSet& data, const std::vector<std::size_t>& cases,
                int classes) {
    t.items = static_cast<float>(cases.size());
    t.classDist.assign(static_cast<std::size_t>(classes), 0.0f);
    for (std::size_t i : cases) t.classDist[static_cast<std::size_t>(data.classOf(i))] += 1;
    if (t.isLeaf()) {
        // Training cases in this leaf that are not of its class; the estimate below adds the extra
        // errors to them. An empty leaf gets 0 without asking for an estimate.
        const float e = t.items - t.classDist[static_cast<std::size_t>(t.leafClass)];
        t.errors = t.items > 0 ? e + ErrorEstimate(0.25f).extraErrors(t.items, e) : 0;
        return;
    }
    std::vector<std::vector<std::size_t>> down(t.branches.size());
    for (std::size_t i : cases) {
        // Every inner node is read as a discrete attribute, so the tree may hold value and subset
        // tests but no thresholds.
        const ValueNo v = data.discrete(i, t.tested);
        ASSERT_NE(v, kUnknownValue);
        for (std::size_t b = 0; b < t.branches.size(); ++b) {
            // With one branch per value, code 1 goes to branch 0 and code 3 to branch 2; with
            // subsets, the case goes where the slot of its code is set.
            const bool here = t.kind == NodeKind::Discrete
                                  ? static_cast<std::size_t>(v) == b + 1
                                  : static_cast<bool>(t.subsets[b][static_cast<std::size_t>(v)]);
            if (here) down[b].push_back(i);
        }
    }
    for (std::size_t b = 0; b < t.branches.size(); ++b) {
        countCases(*t.branches[b], data, down[b], classes);
    }
}

std::string treeShownFor(const std::string& dialogue) {
    // 16 is the length of the heading with its two line ends. The tree runs to the next blank line
    // and is returned without a final line end.
    const std::size_t start = dialogue.find("Decision Tree:\n\n") + 16;
    return dialogue.substr(start, dialogue.find("\n\n", start) - start);
}

TEST(ReferenceDialogue, ConsultOnTheReferenceSubsetTree) {
    Names names = readNamesFile(std::string(LEARNER_DIALOGUES_DIR) + "/tree-subset/quarto.names");
    const DataSet data =
        parseData(dialogueFile("tree-subset", "quarto.data"), "quarto.data", names);
    const std::string expected = expectedDialogue("tree-subset");
    const std::string shown = treeShownFor(expected);
    Tree tree = PrintedTree(shown, names).read();
    std::vector<std::size_t> all(data.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    countCases(*tree, data, all, names.classCount());
    // The print carries counts and errors as well as the shape, so this proves the rebuilt tree
    // before the dialogue is compared. Fatal, because a difference after a wrong tree would say
    // nothing about the dialogue.
    ASSERT_EQ(c45::printTree(*tree, names), "Decision Tree:\n\n" + shown + "\n\n");

    EXPECT_EQ(consultTree(names, *tree, dialogueFile("tree-subset", "input.txt"), false), expected);
}

// ---- soft thresholds, as c4.5 -p sets them --------------------------------

// Bounds of every threshold test: the values where the test's errors, as the
// cut moves, reach one standard error above those at the cut. Each subtree
// sees the training cases that reach it with a known value.
void soften(TreeNode& t, const Names& names, const DataSet& data,
            const std::vector<std::size_t>& cases) {
    if (t.isLeaf()) return;
    const Attribute& a = names.attributes[static_cast<std::size_t>(t.tested)];
    std::vector<std::size_t> known;
    for (std::size_t i : cases) {
        if (a.isContinuous() ? !isUnknown(data.continuous(i, t.tested))
                             : data.discrete(i, t.tested) != kUnknownValue) {
            known.push_back(i);
        }
    }
    if (t.kind == NodeKind::Threshold) {
        struct Known {
            float value;
            bool leftWrong, rightWrong;
        };
        std::vector<Known> k;
        c45::Classifier classifier(names.classCount());
        for (std::size_t i : known) {
            // Notes for each case whether either subtree would get it wrong, whichever side it
            // falls on now. Trying another cut then needs only a recount. The subtrees are
            // softened later, at the end of this call.
            k.push_back({data.continuous(i, t.tested),
                         classifier.classify(data.row(i), *t.branches[0]) != data.classOf(i),
                         classifier.classify(data.row(i), *t.branches[1]) != data.classOf(i)});
        }
        std::sort(k.begin(), k.end(),
                  [](const Known& x, const Known& y) { return x.value < y.value; });
        // Errors if the cut stood here: values up to and including it count by the left subtree,
        // larger ones by the right.
        auto errorsAt = [&](float cut) {
            float e = 0;
            for (const Known& c : k) e += c.value <= cut ? c.leftWrong : c.rightWrong;
            return e;
        };
        const float b = errorsAt(t.cut + 1e-6f), n = static_cast<float>(k.size());
        // The error level that bounds the soft zone. With b = 2 errors in n = 10 cases it is 2 +
        // sqrt(2.5 * 8.5 / 11), about 3.39.
        const float m = b + std::sqrt((b + 0.5f) * (n - b + 0.5f) / (n + 1));
        std::vector<float> values;
        for (const Known& c : k) {
            // Comparing with the last value alone removes all duplicates because k is sorted.
            if (values.empty() || c.value != values.back()) values.push_back(c.value);
        }
        // Where the errors never cross m, the bounds stay at the extreme known values, widened if
        // need be to include the cut. At least one case with a known value must reach the test.
        float lower = std::min(t.cut, values.front()), upper = std::max(t.cut, values.back());
        bool moved = false;
        for (std::size_t j = 0; j + 1 < values.size(); ++j) {
            const float va = values[j], vb = values[j + 1], ea = errorsAt(va), eb = errorsAt(vb);
            // The flag keeps the first crossing below the cut for lower; upper has no such flag,
            // so its last crossing counts.
            if (!moved && ea > m && m >= eb && vb <= t.cut + 1e-6f) {
                // Straight line between two neighbouring values: with va = 2, vb = 4, ea = 6, eb =
                // 2 and m = 3, lower is 4 - 2 * 1 / 4 = 3.5.
                lower = vb - (vb - va) * (m - eb) / (ea - eb);
                moved = true;
            } else if (ea <= m && m < eb && vb > t.cut + 1e-6f) {
                // The same line for rising errors: from 2 at value 5 to 6 at value 9, m = 3 is
                // reached at 6. The maximum is needed because va may lie below the cut.
                upper = std::max(t.cut, va + (vb - va) * (m - ea) / (eb - ea));
            }
        }
        t.lower = lower;
        t.upper = upper;
    }
    for (std::size_t br = 0; br < t.branches.size(); ++br) {
        std::vector<std::size_t> down;
        for (std::size_t i : known) {
            bool here;
            if (t.kind == NodeKind::Threshold) {
                // Cases are shared out by the cut itself, not by the new bounds, so each goes down
                // exactly one side.
                here = (data.continuous(i, t.tested) <= t.cut) == (br == 0);
            } else if (t.kind == NodeKind::Discrete) {
                here = static_cast<std::size_t>(data.discrete(i, t.tested)) == br + 1;
            } else {
                here = t.subsets[br][static_cast<std::size_t>(data.discrete(i, t.tested))];
            }
            if (here) down.push_back(i);
        }
        soften(*t.branches[br], names, data, down);
    }
}

TEST(ReferenceDialogue, ConsultOnSoftThresholds) {
    Names names = readNamesFile(std::string(LEARNER_DIALOGUES_DIR) + "/tree-soft/rand.names");
    const DataSet data = parseData(dialogueFile("tree-soft", "rand.data"), "rand.data", names);
    // The pruned tree c4.5 grows from these cases without -p: the reference's
    // own, as the tree-hard dialogue shows.
    Tree tree = loadTree(std::string(LEARNER_DIALOGUE_FIXTURES_DIR) + "/rand.tree", names);
    std::vector<std::size_t> all(data.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    const std::string input = dialogueFile("tree-soft", "input.txt");
    const std::string expected = expectedDialogue("tree-soft");
    // Guards the test itself: if the hard tree already gave the recorded dialogue, the comparison
    // after soften would prove nothing. It must come first, since soften changes the tree in
    // place.
    ASSERT_NE(consultTree(names, *tree, input, false), expected) << "the hard tree would do";
    soften(*tree, names, data, all);
    EXPECT_EQ(consultTree(names, *tree, input, false), expected);
}

// ---- the composite rule set that consultr -t shows ----------------------

TEST(ReferenceDialogue, ConsultrOnTheReferenceCompositeRules) {
    const Names names =
        readNamesFile(std::string(LEARNER_DIALOGUES_DIR) + "/rules-composite-trace/rand.names");
    // Attributes and classes count from 0 and value codes from 1, so "D 4 = 1" tests the fifth
    // attribute, the "d3" in the list, for its first value.
    const std::string text =
        "zemri-rules 1\n"
        "classes 3\n"
        "attributes 7 c c c c d3 c c\n"
        "rules 3\n"
        "rule 1 class 2 error 0.206 conditions 2\n"
        "  T 1 > 0.338211\n"
        "  D 4 = 1\n"
        "rule 2 class 2 error 0.257 conditions 1\n"
        "  T 6 > 72.259\n"
        "rule 3 class 1 error 0.393 conditions 3\n"
        "  T 1 <= 0.0691869\n"
        "  T 6 > 6.295\n"
        "  T 6 <= 72.259\n"
        "default 2\n"
        "end\n";
    const SavedRuleSet rules = parseRules(text, "rand.rules", names);
    // Trace is on, so the rule listing is printed ahead of the questions and compared along with
    // them.
    EXPECT_EQ(consultRules(names, rules, dialogueFile("rules-composite-trace", "input.txt"), true),
              expectedDialogue("rules-composite-trace"));
}

}  // namespace
}  // namespace zemri::learner::dialogue
