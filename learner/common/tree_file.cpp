/*
 * Turns a decision tree into a text record and back. Writing walks the tree in preorder, each test
 * ahead of its branches. Reading takes the lines in the same order and rebuilds the links with a
 * stack of tests that still lack branches, so the text needs no parent references. Attribute and
 * value codes are checked against the names before they serve as an index. All loading goes
 * through parseTrees, even when one tree is wanted.
 */
#include "common/tree_file.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "common/file_text.h"
#include "common/input_error.h"
#include "common/saved_file_head.h"
#include "common/word_scanner.h"

namespace zemri::learner {

namespace {

constexpr const char* kMagic = "zemri-tree";
constexpr int kVersion = 1;
// Deeper trees are taken for damage: no data set grows one, and programs
// walking the tree recursively must not run out of stack.
constexpr std::size_t kMaxDepth = 10000;
// c4.5 saves one tree per windowing trial, at most 10000.
constexpr std::size_t kMaxTrees = 10000;

void appendFloat(std::string& out, float f) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " %a", static_cast<double>(f));
    out += buffer;
}

void appendInt(std::string& out, long v) {
    out += ' ';
    out += std::to_string(v);
}

// Writes one line for the node, then its V lines if it is a subset test, then the branches. A
// threshold test on attribute 3 starts "T 3 2" (attribute, branch count), followed by cut, lower
// and upper; class, case count, errors and class frequencies close the line of every kind.
// parseRecord reads by position, so the two must change together.
void appendNode(std::string& out, const TreeNode& node) {
    switch (node.kind) {
        case NodeKind::Leaf:
            out += 'L';
            break;
        case NodeKind::Discrete:
            out += 'D';
            break;
        case NodeKind::Threshold:
            out += 'T';
            break;
        case NodeKind::Subset:
            out += 'S';
            break;
    }
    if (!node.isLeaf()) {
        appendInt(out, node.tested);
        appendInt(out, node.forks());
    }
    if (node.kind == NodeKind::Threshold) {
        appendFloat(out, node.cut);
        appendFloat(out, node.lower);
        appendFloat(out, node.upper);
    }
    appendInt(out, node.leafClass);
    appendFloat(out, node.items);
    appendFloat(out, node.errors);
    for (ItemCount c : node.classDist) appendFloat(out, c);
    out += '\n';
    if (node.kind == NodeKind::Subset) {
        for (const std::vector<bool>& subset : node.subsets) {
            out += 'V';
            // Collected apart because the count goes first: a subset holding codes 1 and 3 becomes
            // "V 2 1 3".
            std::string values;
            int count = 0;
            for (std::size_t v = 1; v < subset.size(); ++v) {
                if (subset[v]) {
                    appendInt(values, static_cast<long>(v));
                    ++count;
                }
            }
            appendInt(out, count);
            out += values;
            out += '\n';
        }
    }
    if (!node.isLeaf()) {
        for (const Tree& b : node.branches) appendNode(out, *b);
    }
}

// A test under construction; filled is the index of its next empty branch. node is borrowed: the
// tree under root owns it, and moving a unique_ptr leaves the node where it is.
struct Pending {
    TreeNode* node;
    std::size_t filled;
};

}  // namespace

std::string formatTree(const TreeNode& tree, const Names& names) {
    std::string out = formatFileHead(kMagic, kVersion, names);
    appendNode(out, tree);
    out += "end\n";
    return out;
}

namespace {

// mode is "wb" to replace or "ab" to append, both binary, so line ends stay as formatted. The
// unique_ptr closes the file when a throw leaves early.
void writeText(const std::string& path, const std::string& text, const char* mode) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), mode),
                                                         &std::fclose);
    if (!file) throw InputError("cannot write file " + path);
    if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() ||
        std::fflush(file.get()) != 0) {
        throw InputError("cannot write file " + path);
    }
    // Buffered data may fail as late as the close, so its result counts too. release comes first,
    // or the deleter would close the file a second time.
    if (std::fclose(file.release()) != 0) throw InputError("cannot write file " + path);
}

}  // namespace

void saveTree(const std::string& path, const TreeNode& tree, const Names& names) {
    writeText(path, formatTree(tree, names), "wb");
}

void appendTree(const std::string& path, const TreeNode& tree, const Names& names) {
    writeText(path, formatTree(tree, names), "ab");
}

namespace {

// One tree record, from its "zemri-tree" line to its "end" line.
Tree parseRecord(WordScanner& in, const Names& names) {
    // The scanner must already stand on the record's first line with no word taken; on return it
    // stands on the "end" line.
    if (in.word() != kMagic) in.fail("not a saved tree (the first line must be \"zemri-tree 1\")");
    if (in.integer(0, 1000000, "format version") != kVersion)
        in.fail("unsupported tree format version");
    in.endOfLine();

    if (!in.nextLine() || in.word() != "classes") in.fail("expected \"classes\"");
    if (in.integer(0, 1L << 30, "class count") != names.classCount()) {
        in.fail("the tree was made for a different class list");
    }
    in.endOfLine();

    if (!in.nextLine() || in.word() != "attributes") in.fail("expected \"attributes\"");
    if (in.integer(0, 1L << 30, "attribute count") != names.attributeCount()) {
        in.fail("the tree was made for a different attribute list");
    }
    // Codes are compared in order, so swapping two attributes with different codes is caught,
    // while a mere change of name goes unnoticed.
    for (const Attribute& a : names.attributes) {
        if (in.word() != attributeCode(a))
            in.fail("the tree was made for different attributes (" + printable(a.name) + ")");
    }
    in.endOfLine();

    const std::size_t classes = static_cast<std::size_t>(names.classCount());
    Tree root;
    std::vector<Pending> open;  // tests still waiting for branches
    for (;;) {
        if (!in.nextLine()) in.fail("unexpected end of file inside the tree");
        std::string_view kind = in.word();
        auto node = std::make_unique<TreeNode>();
        if (kind == "L") {
            node->kind = NodeKind::Leaf;
        } else if (kind == "D") {
            node->kind = NodeKind::Discrete;
        } else if (kind == "T") {
            node->kind = NodeKind::Threshold;
        } else if (kind == "S") {
            node->kind = NodeKind::Subset;
        } else {
            in.fail("expected a node (L, D, T or S)");
        }
        int forks = 0;
        if (!node->isLeaf()) {
            // With no attributes the range is 0 to -1, which no number meets, so the index below
            // is valid.
            node->tested = static_cast<int>(in.integer(0, names.attributeCount() - 1, "attribute"));
            const Attribute& a = names.attributes[static_cast<std::size_t>(node->tested)];
            if (a.isIgnored()) in.fail("test of an ignored attribute");
            if ((node->kind == NodeKind::Threshold) != a.isContinuous())
                in.fail("test does not suit the attribute's kind");
            // The max leaves room for a threshold test's two branches whatever valueCount gives
            // for a continuous attribute; the lower limit of 1 gives each test on the stack a slot
            // to fill.
            forks = static_cast<int>(in.integer(1, std::max(2, a.valueCount()), "branch count"));
            if (node->kind == NodeKind::Discrete && forks != a.valueCount())
                in.fail("wrong number of branches");
            if (node->kind == NodeKind::Threshold && forks != 2)
                in.fail("a threshold test has two branches");
        }
        if (node->kind == NodeKind::Threshold) {
            node->cut = in.number("threshold");
            node->lower = in.number("lower bound");
            node->upper = in.number("upper bound");
        }
        node->leafClass =
            static_cast<ClassNo>(in.integer(0, static_cast<long>(classes) - 1, "class"));
        node->items = in.number("case count");
        node->errors = in.number("error count");
        node->classDist.resize(classes);
        for (ItemCount& c : node->classDist) c = in.number("class frequency");
        in.endOfLine();

        if (node->kind == NodeKind::Subset) {
            const int values =
                names.attributes[static_cast<std::size_t>(node->tested)].valueCount();
            for (int b = 0; b < forks; ++b) {
                if (!in.nextLine() || in.word() != "V") in.fail("expected a value subset line (V)");
                std::vector<bool> subset(static_cast<std::size_t>(values) + 1, false);
                long count = in.integer(0, values, "subset size");
                for (long i = 0; i < count; ++i) {
                    long v = in.integer(1, values, "value code");
                    if (subset[static_cast<std::size_t>(v)])
                        in.fail("value listed twice in a subset");
                    subset[static_cast<std::size_t>(v)] = true;
                }
                in.endOfLine();
                node->subsets.push_back(std::move(subset));
            }
        }
        // The slots start out null; their number tells later when the test is complete.
        if (!node->isLeaf()) node->branches.resize(static_cast<std::size_t>(forks));

        TreeNode* placed = node.get();
        if (!root) {
            root = std::move(node);
        } else {
            // open is not empty here, because the loop ends once no test waits. A test leaves the
            // stack when its last branch is placed, before that branch is pushed in turn. For a T
            // line with two leaves, T is pushed, the first leaf raises filled to 1, the second to
            // 2, T is popped and the loop ends.
            Pending& parent = open.back();
            parent.node->branches[parent.filled++] = std::move(node);
            if (parent.filled == parent.node->branches.size()) open.pop_back();
        }
        if (!placed->isLeaf()) {
            if (open.size() >= kMaxDepth)
                in.fail("the tree is more than " + std::to_string(kMaxDepth) + " levels deep");
            open.push_back({placed, 0});
        }
        if (open.empty()) break;
    }
    if (!in.nextLine() || in.word() != "end") in.fail("expected \"end\" after the tree");
    in.endOfLine();
    return root;
}

}  // namespace

std::vector<Tree> parseTrees(std::string_view text, const std::string& file, const Names& names) {
    WordScanner in(text, file);
    std::vector<Tree> trees;
    if (!in.nextLine()) in.fail("not a saved tree (the first line must be \"zemri-tree 1\")");
    for (;;) {
        trees.push_back(parseRecord(in, names));
        if (!in.nextLine()) break;
        // parseRecord takes this word itself, so it is looked at here but not consumed.
        if (in.peekWord() != kMagic) in.fail("unexpected text after the end of the tree");
        if (trees.size() >= kMaxTrees) in.fail("more than " + std::to_string(kMaxTrees) + " trees");
    }
    return trees;
}

Tree parseTree(std::string_view text, const std::string& file, const Names& names) {
    // front() exists because parseTrees throws or returns at least one tree; it is moved out
    // before the temporary vector is destroyed.
    return std::move(parseTrees(text, file, names).front());
}

std::vector<Tree> loadTrees(const std::string& path, const Names& names) {
    return parseTrees(readFileText(path), path, names);
}

Tree loadTree(const std::string& path, const Names& names) {
    return parseTree(readFileText(path), path, names);
}

}  // namespace zemri::learner
