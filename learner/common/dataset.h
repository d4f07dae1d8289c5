// The data set a learner works on: the class list and attributes from a
// .names file, and the cases from a .data or .test file.
//
// Discrete values are coded 1..n in the order the .names file declares them
// (for "discrete N" attributes, in the order the data first shows them);
// 0 means unknown ("?"). Continuous values are floats, as the classic
// programs keep them; an unknown one is NaN (see isUnknown).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace zemri::learner {

using ClassNo = int;      // 0-based index into Names::classes
using ValueNo = int;      // 1-based discrete value code, 0 = unknown
using ItemCount = float;  // (fractional) number of cases

constexpr ValueNo kUnknownValue = 0;
constexpr float kUnknownContinuous = std::numeric_limits<float>::quiet_NaN();
inline bool isUnknown(float v) { return std::isnan(v); }

enum class AttributeKind {
    Discrete,           // values listed in the .names file
    DiscreteCollected,  // "discrete N": values collected from the data, at most N
    Continuous,         // "continuous"
    Ignore,             // "ignore": read and skipped
};

struct Attribute {
    std::string name;
    AttributeKind kind = AttributeKind::Discrete;
    std::vector<std::string> values;  // value code v names values[v - 1]
    int maxValues = 0;                // the N of "discrete N"

    bool isDiscrete() const {
        return kind == AttributeKind::Discrete || kind == AttributeKind::DiscreteCollected;
    }
    bool isContinuous() const { return kind == AttributeKind::Continuous; }
    bool isIgnored() const { return kind == AttributeKind::Ignore; }
    // Number of discrete values known so far (0 for continuous or ignored).
    int valueCount() const { return static_cast<int>(values.size()); }
    const std::string& valueName(ValueNo v) const {
        return values[static_cast<std::size_t>(v - 1)];
    }
    // Code of a value name, or kUnknownValue if it is not one of the values.
    ValueNo findValue(std::string_view name) const;
};

struct Names {
    std::vector<std::string> classes;
    std::vector<Attribute> attributes;

    int classCount() const { return static_cast<int>(classes.size()); }
    int attributeCount() const { return static_cast<int>(attributes.size()); }
    // Index of a class name, or -1.
    ClassNo findClass(std::string_view name) const;
    // The largest number of discrete values of any attribute (at least 2).
    int maxDiscreteValues() const;
};

// One attribute value of a case: discrete attributes use `discrete`,
// continuous ones `continuous`; ignored attributes hold discrete 0.
union AttValue {
    std::int32_t discrete;
    float continuous;
};

// Cases stored row by row: attributeCount() values per case, then its class.
class DataSet {
public:
    DataSet() = default;
    explicit DataSet(int attributeCount) : attributeCount_(attributeCount) {}

    std::size_t size() const { return classes_.size(); }
    bool empty() const { return classes_.empty(); }
    int attributeCount() const { return attributeCount_; }

    const AttValue* row(std::size_t i) const {
        return &values_[i * static_cast<std::size_t>(attributeCount_)];
    }
    ValueNo discrete(std::size_t i, int att) const { return row(i)[att].discrete; }
    float continuous(std::size_t i, int att) const { return row(i)[att].continuous; }
    ClassNo classOf(std::size_t i) const { return classes_[i]; }

    // Appends a case; `values` must hold attributeCount() values.
    void add(const AttValue* values, ClassNo cls);

private:
    int attributeCount_ = 0;
    std::vector<AttValue> values_;
    std::vector<ClassNo> classes_;
};

}  // namespace zemri::learner
