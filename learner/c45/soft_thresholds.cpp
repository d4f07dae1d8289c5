/*
 * Walks the tree from the root with the list of training cases that reach each node, and widens
 * every threshold test it meets into an interval around the cut. For one test it asks how many
 * errors there would be if the cases up to each value went left and the rest right, then looks for
 * the places where that count crosses a tolerated margin. A node is treated before its branches,
 * which also fixes the order of the report.
 */
#include "c45/soft_thresholds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "c45/classifier.h"

namespace zemri::learner::c45 {

namespace {

constexpr double kCutSlack = 1E-6;

struct KnownCase {
    float value;
    bool leftWrong;   // the left subtree alone misclassifies it
    bool rightWrong;  // the right subtree alone misclassifies it
};

class Softener {
public:
    Softener(const Names& names, const DataSet& cases)
        : names_(names), cases_(cases), classifier_(names.classCount()) {}

    // A case with an unknown value for the test takes no branch, so it has no say in the bounds
    // further down.
    void walk(TreeNode& t, const std::vector<std::size_t>& reaching) {
        if (t.isLeaf()) return;
        if (t.kind == NodeKind::Threshold) soften(t, reaching);
        for (int b = 0; b < t.forks(); ++b) {
            std::vector<std::size_t> sub;
            for (std::size_t i : reaching) {
                if (goesDown(t, b, cases_.row(i)[t.tested])) sub.push_back(i);
            }
            walk(*t.branches[static_cast<std::size_t>(b)], sub);
        }
    }

    std::string report;

private:
    // Whether a case with this value of the tested attribute, known, takes
    // branch b.
    static bool goesDown(const TreeNode& t, int b, AttValue v) {
        switch (t.kind) {
            case NodeKind::Threshold:
                if (isUnknown(v.continuous)) return false;
                // Branch 0 takes the values up to and including the cut, branch 1 those above it.
                return (v.continuous <= t.cut) == (b == 0);
            case NodeKind::Discrete:
                return v.discrete == b + 1;
            case NodeKind::Subset: {
                const std::vector<bool>& s = t.subsets[static_cast<std::size_t>(b)];
                return v.discrete > 0 && static_cast<std::size_t>(v.discrete) < s.size() &&
                       s[static_cast<std::size_t>(v.discrete)];
            }
            case NodeKind::Leaf:
                break;
        }
        return false;
    }

    void soften(TreeNode& t, const std::vector<std::size_t>& reaching) {
        const Attribute& a = names_.attributes[static_cast<std::size_t>(t.tested)];
        char line[512];
        std::snprintf(line, sizeof line, " <> %g\n", static_cast<double>(t.cut));
        // The name is joined as a string and only the number goes through the buffer, so a long
        // name is not cut off.
        report += "\nTest " + a.name + line;

        std::vector<KnownCase> known;
        for (std::size_t i : reaching) {
            const AttValue* row = cases_.row(i);
            const float v = row[t.tested].continuous;
            if (isUnknown(v)) continue;
            const ClassNo real = cases_.classOf(i);
            // Each case is run through both subtrees, whichever side it belongs to, so that moving
            // the cut later needs only additions.
            known.push_back({v, classifier_.classify(row, *t.branches[0]) != real,
                             classifier_.classify(row, *t.branches[1]) != real});
        }
        std::sort(known.begin(), known.end(),
                  [](const KnownCase& x, const KnownCase& y) { return x.value < y.value; });

        // With no known case both bounds stay on the cut, and the report still gets its paragraph.
        float lower = t.cut, upper = t.cut;
        if (!known.empty()) {
            const int n = static_cast<int>(known.size());
            int atCut = 0;  // errors with the actual cut
            int rightErrors = 0;
            for (const KnownCase& k : known) {
                // The slack keeps a value that equals the cut up to rounding on the left side.
                atCut += (k.value <= static_cast<double>(t.cut) + kCutSlack) ? k.leftWrong
                                                                             : k.rightWrong;
                rightErrors += k.rightWrong;
            }
            // The margin is the error count at the cut plus one standard error. For 2 errors in 20
            // cases that is 2 + sqrt(2.5 * 18.5 / 21), about 3.48.
            const float margin =
                static_cast<float>(atCut + std::sqrt((atCut + 0.5) * (n - atCut + 0.5) / (n + 1)));

            // Errors when the cases up to each distinct value go left.
            std::vector<float> values;
            std::vector<int> errors;
            // At first all cases go right. Moving one to the left adds its left error and takes
            // away its right one.
            int running = rightErrors;
            for (std::size_t i = 0; i < known.size(); ++i) {
                running +=
                    static_cast<int>(known[i].leftWrong) - static_cast<int>(known[i].rightWrong);
                // Equal values cannot be separated by a cut, so the count is recorded after the
                // last of them.
                if (i + 1 == known.size() || known[i + 1].value != known[i].value) {
                    values.push_back(known[i].value);
                    errors.push_back(running);
                }
            }

            // If the errors do not cross the margin on a side, its bound reaches out to the
            // extreme value there.
            lower = std::min(t.cut, values.front());
            upper = std::max(t.cut, values.back());
            bool lowerMoved = false;
            const double cutLimit = static_cast<double>(t.cut) + kCutSlack;
            for (std::size_t i = 0; i + 1 < values.size(); ++i) {
                const float va = values[i], vb = values[i + 1];
                const float ea = static_cast<float>(errors[i]),
                            eb = static_cast<float>(errors[i + 1]);
                if (!lowerMoved && ea > margin && margin >= eb && vb <= cutLimit) {
                    // Interpolates linearly where the errors fall to the margin. From 6 errors at
                    // 10 to 2 at 20 with a margin of 3, lower is 20 - 10 * 1 / 4 = 17.5. The first
                    // such crossing counts.
                    lower = vb - (vb - va) * (margin - eb) / (ea - eb);
                    lowerMoved = true;
                } else if (ea <= margin && margin < eb && vb > cutLimit) {
                    // Here a later crossing replaces an earlier one, so the last rise through the
                    // margin above the cut decides.
                    upper = va + (vb - va) * (margin - ea) / (eb - ea);
                    // When va lies below the cut and vb above it, the interpolated point can fall
                    // short of the cut.
                    if (upper < t.cut) upper = t.cut;
                }
            }
        }
        t.lower = lower;
        t.upper = upper;
        std::snprintf(line, sizeof line, "\tLower = %g, Upper = %g\n", static_cast<double>(lower),
                      static_cast<double>(upper));
        report += line;
    }

    const Names& names_;
    const DataSet& cases_;
    Classifier classifier_;
};

}  // namespace

std::string softenThresholds(TreeNode& tree, const Names& names, const DataSet& cases) {
    Softener softener(names, cases);
    std::vector<std::size_t> all(cases.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    softener.walk(tree, all);
    return softener.report;
}

}  // namespace zemri::learner::c45
