/*
 * Turns a tree into text by recursive descent, appending to one output string. The node step
 * either writes a leaf's class and counts on the current line, or has each branch written as its
 * test followed by the child one level deeper. A subtree too wide for its depth is replaced by a
 * numbered mark and queued, and the queue is printed once the main tree is done. Printing a queued
 * subtree can queue more, so the numbers follow the order in which the marks are written.
 */
#include "c45/tree_printer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace zemri::learner::c45 {

namespace {

constexpr const char* kTab = "|   ";
// Must equal the length of kTab, since the width check in show() counts columns with it.
constexpr int kTabSize = 4;
constexpr int kWidth = 80;
constexpr int kMaxSubtrees = 99;

class Printer {
public:
    explicit Printer(const Names& names) : names_(names) {}

    // The loop goes by index and reads the size anew each time, because show() may append to
    // subtrees_ and so move its storage. Meant for one call per Printer, as out_ is not cleared.
    std::string run(const TreeNode& tree) {
        out_ += "Decision Tree:\n";
        show(tree, 0);
        out_ += "\n";
        for (std::size_t s = 0; s < subtrees_.size(); ++s) {
            out_ += "\n\nSubtree [S" + std::to_string(s + 1) + "]\n";
            show(*subtrees_[s], 0);
            out_ += "\n";
        }
        out_ += "\n";
        return out_;
    }

private:
    void printf(const char* format, double v) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, format, v);
        out_ += buffer;
    }

    // The line break comes before the text, not after it, so that a leaf's class can still join
    // the line of its branch.
    void indent(int sh) {
        out_ += '\n';
        while (sh-- > 0) out_ += kTab;
    }

    // Estimates the widest branch line of this node, taking a cut as 4 characters whatever its
    // digits. With attribute "outlook" (7), value "overcast" (8) and a leaf of class "Play" (4), a
    // branch gives 8 + 1 + 4 + 6 = 19, and the result is 7 + 4 + 19 = 30.
    int maxLine(const TreeNode& t) const {
        const Attribute& a = names_.attributes[static_cast<std::size_t>(t.tested)];
        int most = 0;
        for (int v = 0; v < t.forks(); ++v) {
            int ll;
            if (t.kind == NodeKind::Threshold) {
                ll = 4;
            } else {
                ll = v < a.valueCount() ? static_cast<int>(a.valueName(v + 1).size()) : 0;
            }
            ll += 1;
            const TreeNode& b = *t.branches[static_cast<std::size_t>(v)];
            if (b.isLeaf())
                ll +=
                    static_cast<int>(names_.classes[static_cast<std::size_t>(b.leafClass)].size()) +
                    6;
            most = std::max(most, ll);
        }
        return static_cast<int>(a.name.size()) + 4 + most;
    }

    void show(const TreeNode& t, int sh) {
        if (!t.isLeaf()) {
            // A node at depth 0 is never broken off; otherwise a wide queued subtree would only
            // queue itself again. With a line estimate of 30, depth 12 still fits (48 + 30 = 78),
            // while depth 13 does not (52 + 30 = 82).
            if (sh && sh * kTabSize + maxLine(t) > kWidth) {
                if (static_cast<int>(subtrees_.size()) < kMaxSubtrees) {
                    subtrees_.push_back(&t);
                    out_ += "[S" + std::to_string(subtrees_.size()) + "]";
                } else {
                    // Past the limit the subtree gets no number and its contents are not printed.
                    out_ += "[S?\?]";
                }
                return;
            }
            for (int v = 0; v < t.forks(); ++v) {
                if (t.branches[static_cast<std::size_t>(v)]->isLeaf()) showBranch(sh, t, v);
            }
            for (int v = 0; v < t.forks(); ++v) {
                if (!t.branches[static_cast<std::size_t>(v)]->isLeaf()) showBranch(sh, t, v);
            }
        } else {
            out_ += " " + names_.classes[static_cast<std::size_t>(t.leafClass)];
            printf(" (%.1f", t.items);
            // Errors of zero are left out: "(12.0)" as against "(12.0/1.3)".
            if (t.errors > 0) printf("/%.1f", t.errors);
            out_ += ")";
        }
    }

    void showBranch(int sh, const TreeNode& t, int v) {
        const Attribute& a = names_.attributes[static_cast<std::size_t>(t.tested)];
        switch (t.kind) {
            case NodeKind::Discrete:
                indent(sh);
                out_ += a.name + " = " + a.valueName(v + 1) + ":";
                break;
            case NodeKind::Threshold:
                indent(sh);
                out_ += a.name + (v == 0 ? " <= " : " > ");
                printf("%g", t.cut);
                out_ += " ";
                // The interval is shown only if its ends differ: "width <= 2.5 [2.4,2.6]:" as
                // against "width <= 2.5 :".
                if (t.lower != t.upper) {
                    printf("[%g", t.lower);
                    printf(",%g]", t.upper);
                }
                out_ += ":";
                break;
            case NodeKind::Subset: {
                const std::vector<bool>& subset = t.subsets[static_cast<std::size_t>(v)];
                int values = 0, last = 0;
                for (int pv = 1; pv <= a.valueCount(); ++pv) {
                    if (subset[static_cast<std::size_t>(pv)]) {
                        last = pv;
                        ++values;
                    }
                }
                // A branch that holds no values is dropped together with everything below it.
                if (!values) return;
                indent(sh);
                if (values == 1) {
                    out_ += a.name + " = " + a.valueName(last) + ":";
                    break;
                }
                out_ += a.name + " in {";
                bool firstValue = true;
                // The 5 is the length of " in {", so continuation lines start under the first
                // value.
                const int skip = static_cast<int>(a.name.size()) + 5;
                int textWidth = skip;
                for (int pv = 1; pv <= a.valueCount(); ++pv) {
                    if (!subset[static_cast<std::size_t>(pv)]) continue;
                    const std::string& name = a.valueName(pv);
                    // The first name is never wrapped, however long. With skip = 10 and textWidth
                    // = 62, a name of 8 gives 62 + 8 + 11 = 81, so it starts a new line and
                    // textWidth becomes 10 + 8 + 1 = 19.
                    if (!firstValue && textWidth + static_cast<int>(name.size()) + 11 > kWidth) {
                        indent(sh);
                        out_.append(static_cast<std::size_t>(skip), ' ');
                        textWidth = skip;
                        firstValue = true;
                    }
                    out_ += name;
                    out_ += pv == last ? '}' : ',';
                    textWidth += static_cast<int>(name.size()) + 1;
                    firstValue = false;
                }
                out_ += ':';
                break;
            }
            // Not reached from show(), which calls this for nodes with a test only.
            case NodeKind::Leaf:
                break;
        }
        show(*t.branches[static_cast<std::size_t>(v)], sh + 1);
    }

    const Names& names_;
    std::string out_;
    // Points into the caller's tree, which must outlive the printing; entry s is printed as
    // [S(s+1)].
    std::vector<const TreeNode*> subtrees_;
};

}  // namespace

std::string printTree(const TreeNode& tree, const Names& names) { return Printer(names).run(tree); }

}  // namespace zemri::learner::c45
