#include "condition.h"

#include <cstdio>

namespace zemri::learner::rules {

int TestTable::find(const TreeNode& node) {
  RuleTest t;
  t.kind = node.kind;
  t.attribute = node.tested;
  if (node.kind == NodeKind::Threshold) t.cut = node.cut;
  if (node.kind == NodeKind::Subset) t.subsets = node.subsets;
  for (std::size_t k = 0; k < tests_.size(); ++k) {
    if (tests_[k] == t) return static_cast<int>(k);
  }
  tests_.push_back(std::move(t));
  coverage_.emplace_back(static_cast<std::size_t>(node.forks()));
  return static_cast<int>(tests_.size() - 1);
}

bool TestTable::satisfies(const DataSet& data, std::size_t i, const Condition& c) const {
  const RuleTest& t = test(c.test);
  switch (t.kind) {
    case NodeKind::Discrete: {
      ValueNo v = data.discrete(i, t.attribute);
      return v != kUnknownValue && v == c.outcome + 1;
    }
    case NodeKind::Threshold: {
      float v = data.continuous(i, t.attribute);
      if (isUnknown(v)) return false;
      return (v <= t.cut ? 0 : 1) == c.outcome;
    }
    case NodeKind::Subset: {
      ValueNo v = data.discrete(i, t.attribute);
      int outcome = -1;
      for (std::size_t b = 0; b < t.subsets.size(); ++b) {
        const std::vector<bool>& s = t.subsets[b];
        if (v > 0 && static_cast<std::size_t>(v) < s.size() && s[static_cast<std::size_t>(v)]) {
          outcome = static_cast<int>(b);
        }
      }
      return outcome == c.outcome;
    }
    case NodeKind::Leaf:
      break;
  }
  return false;
}

const CaseSet& TestTable::coverage(const Condition& c) {
  CaseSet& set = coverage_[static_cast<std::size_t>(c.test)][static_cast<std::size_t>(c.outcome)];
  if (set.universe() != data_.size() || data_.size() == 0) {
    set = CaseSet(data_.size());
    for (std::size_t i = 0; i < data_.size(); ++i) {
      if (satisfies(data_, i, c)) set.insert(i);
    }
  }
  return set;
}

std::string formatCut(float cut) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(cut));
  return buffer;
}

std::string TestTable::describe(const Condition& c) const {
  const RuleTest& t = test(c.test);
  const Attribute& a = names_.attributes[static_cast<std::size_t>(t.attribute)];
  std::string out = "\t" + a.name;
  switch (t.kind) {
    case NodeKind::Discrete:
      out += " = " + a.valueName(c.outcome + 1);
      break;
    case NodeKind::Threshold:
      out += (c.outcome == 0 ? " <= " : " > ") + formatCut(t.cut);
      break;
    case NodeKind::Subset: {
      const std::vector<bool>& s = t.subsets[static_cast<std::size_t>(c.outcome)];
      std::vector<int> values;
      for (std::size_t v = 1; v < s.size(); ++v) {
        if (s[v]) values.push_back(static_cast<int>(v));
      }
      if (values.size() == 1) {
        out += " = " + a.valueName(values[0]);
      } else {
        out += " in {";
        for (std::size_t k = 0; k < values.size(); ++k) {
          if (k > 0) out += ", ";
          out += a.valueName(values[k]);
        }
        out += "}";
      }
      break;
    }
    case NodeKind::Leaf:
      break;
  }
  return out;
}

}  // namespace zemri::learner::rules
