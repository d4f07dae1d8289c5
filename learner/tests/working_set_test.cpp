// The working order: rearranging into branch blocks, against a plain model.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "case_fixture.h"
#include "working_set.h"

namespace zemri::learner::c45 {
namespace {

TEST(WorkingSet, ArrangeInBlocksIsAStablePartitionByBranch) {
  auto c = testing::readCase("plant-008", "quarto");
  WorkingSet cases(c.data);
  const int n = cases.size();
  std::vector<std::pair<int, float>> model(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    cases.weight(i) = static_cast<float>(i) / 8;
    model[static_cast<std::size_t>(i)] = {cases.item(i), cases.weight(i)};
  }
  std::mt19937 random(5);
  std::vector<int> branchOf(static_cast<std::size_t>(n), 0);
  for (int step = 0; step < 100; ++step) {
    const int first = static_cast<int>(random() % static_cast<unsigned>(n));
    const int last = first + static_cast<int>(random() % static_cast<unsigned>(n - first));
    const int forks = 1 + static_cast<int>(random() % 5);
    std::vector<int> ends(static_cast<std::size_t>(forks) + 1, 0);
    for (int p = first; p <= last; ++p) {
      const int b = static_cast<int>(random() % static_cast<unsigned>(forks + 1));
      branchOf[static_cast<std::size_t>(cases.item(p))] = b;
      ++ends[static_cast<std::size_t>(b)];
    }
    int end = first;
    for (int& e : ends) e = end += e;
    cases.arrangeInBlocks(first, last, branchOf, forks, ends);
    std::stable_sort(model.begin() + first, model.begin() + last + 1, [&](const auto& x, const auto& y) {
      return branchOf[static_cast<std::size_t>(x.first)] < branchOf[static_cast<std::size_t>(y.first)];
    });
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(cases.item(i), model[static_cast<std::size_t>(i)].first) << "step " << step << ", position " << i;
      ASSERT_EQ(cases.weight(i), model[static_cast<std::size_t>(i)].second);
    }
  }
}

}  // namespace
}  // namespace zemri::learner::c45
