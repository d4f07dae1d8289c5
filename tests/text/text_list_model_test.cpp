// TextList against a plain vector of strings: long runs of random operations
// at every length from empty to a few hundred lines, the powers of two and
// their neighbours among them, checking the whole content after each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "text/platform_error.h"
#include "text/text_list.h"

namespace zemri {
namespace {

using Model = std::vector<std::string>;

// The lengths the runs settle around.
std::vector<int> TargetLengths() {
    std::vector<int> lengths;
    for (int n = 0; n <= 300; ++n) lengths.push_back(n);
    for (int p = 512; p <= 1024; p *= 2)
        for (int n : {p - 1, p, p + 1}) lengths.push_back(n);
    return lengths;
}

class ModelRun {
public:
    ModelRun(TextList::Kind kind, unsigned seed) : list_(kind), random_(seed) {}

    // Random operations biased to keep the length near target.
    void Around(int target, int steps) {
        for (int step = 0; step < steps; ++step) {
            Step(target);
            Check();
            if (::testing::Test::HasFailure()) return;
        }
    }
    long long Steps() const { return steps_; }

private:
    int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    std::string NewLine() {
        // Mostly distinct texts, some empty, so an emptied line shows.
        if (Pick(10) == 0) return std::string();
        return "l" + std::to_string(next_++);
    }

    void Step(int target) {
        ++steps_;
        const Model before = model_;
        const unsigned long long revision = list_.Revision();
        StepOnce(target);
        // An unchanged revision promises that lines were only added at the
        // end: a file written from the list needs only the new ones.
        if (list_.Revision() == revision) {
            ASSERT_GE(model_.size(), before.size()) << "after step " << steps_;
            ASSERT_TRUE(std::equal(before.begin(), before.end(), model_.begin()))
                << "revision kept after a change, step " << steps_;
        }
    }

    void StepOnce(int target) {
        const int n = static_cast<int>(model_.size());
        const bool grow = n < target;
        const int choice = Pick(100);
        if (choice < 1) {
            Pass();
        } else if (choice < 2) {
            list_.Clear();
            model_.clear();
        } else if (choice < 4) {
            Load();
        } else if (choice < 20) {
            Read(n);
        } else if (choice < 35) {
            // Rewriting at the count appends.
            const int at = Pick(n + 1);
            const std::string s = NewLine();
            list_.Replace(at, s);
            if (at == n) {
                model_.push_back(s);
            } else {
                model_[static_cast<size_t>(at)] = s;
            }
        } else if (choice < 65 ? grow : !grow) {
            if (Pick(2) == 0) {
                const std::string s = NewLine();
                list_.Add(s);
                model_.push_back(s);
            } else {
                const int at = Pick(n + 1);
                const std::string s = NewLine();
                list_.Insert(at, s);
                model_.insert(model_.begin() + at, s);
            }
        } else if (n > 0) {
            const int at = Pick(n);
            list_.Delete(at);
            model_.erase(model_.begin() + at);
        }
        PastTheEnd();
    }

    // A walk through the whole list as the rule passes make one: at each line
    // it is kept, rewritten, deleted or has a line put before it.
    void Pass() {
        for (size_t i = 0; i <= model_.size(); ++i) {
            const int what = Pick(4);
            const std::string s = NewLine();
            if (i == model_.size() || what == 0) {
                if (Pick(8) == 0) {
                    list_.Insert(static_cast<int>(i), s);
                    model_.insert(model_.begin() + static_cast<long>(i), s);
                    ++i;
                }
            } else if (what == 1) {
                list_.Replace(static_cast<int>(i), s);
                model_[i] = s;
            } else if (what == 2) {
                list_.Delete(static_cast<int>(i));
                model_.erase(model_.begin() + static_cast<long>(i));
                --i;
            }
            Check();
            if (::testing::Test::HasFailure()) return;
        }
    }

    void Load() {
        Model lines;
        const int n = Pick(40);
        std::string text;
        for (int i = 0; i < n; ++i) {
            lines.push_back(NewLine());
            text += lines.back() + "\r\n";
        }
        list_.SetText(text);
        model_ = lines;
        EXPECT_EQ(list_.GetText(), text);
    }

    void Read(int n) {
        const int i = Pick(n + 4);
        if (i < n) {
            EXPECT_EQ(list_.Get(i), model_[static_cast<size_t>(i)]);
        } else if (list_.kind() == TextList::Kind::View) {
            EXPECT_EQ(list_.Get(i), "");
        } else {
            EXPECT_THROW(list_.Get(i), PlatformError);
        }
    }

    // Positions past the end: a view ignores them, a list fails and keeps
    // its content.
    void PastTheEnd() {
        if (Pick(20) != 0) return;
        const int n = static_cast<int>(model_.size());
        const int at = n + 1 + Pick(3);
        if (list_.kind() == TextList::Kind::View) {
            list_.Insert(at, "never");
            list_.Delete(n + Pick(3));
        } else {
            EXPECT_THROW(list_.Insert(at, "never"), PlatformError);
            EXPECT_THROW(list_.Delete(n + Pick(3)), PlatformError);
        }
    }

    void Check() {
        ASSERT_EQ(list_.Count(), static_cast<int>(model_.size())) << "after step " << steps_;
        for (int i = 0; i < list_.Count(); ++i)
            ASSERT_EQ(list_.Get(i), model_[static_cast<size_t>(i)])
                << "line " << i << " of " << model_.size() << " after step " << steps_;
    }

    TextList list_;
    Model model_;
    std::mt19937 random_;
    long long next_ = 0;
    long long steps_ = 0;
};

class TextListModel : public ::testing::TestWithParam<TextList::Kind> {};

TEST_P(TextListModel, RandomOperationsAtEveryLength) {
    ModelRun run(GetParam(), GetParam() == TextList::Kind::List ? 11u : 23u);
    for (const int target : TargetLengths()) {
        // Long enough to reach the target from anywhere and wander around it.
        run.Around(target, 2 * target + 3500);
        if (HasFailure()) return;
    }
    EXPECT_GT(run.Steps(), 1000000);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, TextListModel,
                         ::testing::Values(TextList::Kind::List, TextList::Kind::View),
                         [](const auto& info) {
                             return info.param == TextList::Kind::List ? "List" : "View";
                         });

// A list filled to exactly 16 or 32 lines after a clear, then one delete:
// every other line keeps its text.
TEST(TextListFull, DeletingFromAFullListKeepsTheOtherLines) {
    struct Case {
        int lines, deleted;
    };
    for (const Case c : {Case{16, 0}, Case{16, 14}, Case{16, 15}, Case{32, 3}, Case{64, 63},
                         Case{17, 0}, Case{15, 7}}) {
        for (const auto kind : {TextList::Kind::List, TextList::Kind::View}) {
            TextList list(kind);
            list.Add("old");
            list.Clear();
            Model model;
            for (int i = 0; i < c.lines; ++i) {
                list.Add("line " + std::to_string(i));
                model.push_back("line " + std::to_string(i));
            }
            list.Delete(c.deleted);
            model.erase(model.begin() + c.deleted);
            EXPECT_EQ(list.Lines(), model) << c.lines << " lines, delete " << c.deleted;
        }
    }
}

}  // namespace
}  // namespace zemri
