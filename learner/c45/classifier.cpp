#include "classifier.h"

#include <algorithm>

namespace zemri::learner::c45 {

ClassNo Classifier::classify(const AttValue* values, const TreeNode& tree) {
  std::fill(classSum_.begin(), classSum_.end(), 0.0f);
  spread(values, tree, 1.0f);
  ClassNo best = 0;
  for (ClassNo c = 0; c < static_cast<ClassNo>(classSum_.size()); ++c) {
    if (classSum_[static_cast<std::size_t>(c)] > classSum_[static_cast<std::size_t>(best)]) best = c;
  }
  return best;
}

void Classifier::everyBranch(const AttValue* values, const TreeNode& t, float weight) {
  for (const Tree& b : t.branches) spread(values, *b, (weight * b->items) / t.items);
}

void Classifier::spread(const AttValue* values, const TreeNode& t, float weight) {
  switch (t.kind) {
    case NodeKind::Leaf:
      if (t.items > 0) {
        for (std::size_t c = 0; c < classSum_.size(); ++c) {
          if (t.classDist[c] != 0) classSum_[c] += weight * t.classDist[c] / t.items;
        }
      } else {
        classSum_[static_cast<std::size_t>(t.leafClass)] += weight;
      }
      return;
    case NodeKind::Discrete: {
      ValueNo v = values[t.tested].discrete;
      if (v > 0 && v <= t.forks()) {
        spread(values, *t.branches[static_cast<std::size_t>(v - 1)], weight);
      } else {
        everyBranch(values, t, weight);
      }
      return;
    }
    case NodeKind::Threshold: {
      float v = values[t.tested].continuous;
      if (isUnknown(v)) {
        everyBranch(values, t, weight);
      } else {
        spread(values, *t.branches[v <= t.cut ? 0 : 1], weight);
      }
      return;
    }
    case NodeKind::Subset: {
      ValueNo v = values[t.tested].discrete;
      if (v > 0) {
        for (std::size_t b = 0; b < t.branches.size(); ++b) {
          const std::vector<bool>& s = t.subsets[b];
          if (static_cast<std::size_t>(v) < s.size() && s[static_cast<std::size_t>(v)]) {
            spread(values, *t.branches[b], weight);
            return;
          }
        }
      }
      everyBranch(values, t, weight);
      return;
    }
  }
}

}  // namespace zemri::learner::c45
