/*
 * Finds value and class names by linear scan, the first match winning, and appends cases to the
 * row-by-row store.
 */
#include "common/dataset.h"

#include <algorithm>

namespace zemri::learner {

ValueNo Attribute::findValue(std::string_view name) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The code is the index plus one, so the first value is 1 and 0 stays free for unknown.
        if (values[i] == name) return static_cast<ValueNo>(i + 1);
    }
    return kUnknownValue;
}

ClassNo Names::findClass(std::string_view name) const {
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (classes[i] == name) return static_cast<ClassNo>(i);
    }
    return -1;
}

int Names::maxDiscreteValues() const {
    int most = 2;
    for (const Attribute& a : attributes) most = std::max(most, a.valueCount());
    return most;
}

void DataSet::add(const AttValue* values, ClassNo cls) {
    values_.insert(values_.end(), values, values + attributeCount_);
    classes_.push_back(cls);
}

}  // namespace zemri::learner
