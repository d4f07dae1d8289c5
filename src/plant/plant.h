#pragma once
// The simulated plant: seven value groups (the actuator first, then six
// sensors), each offering its values as mutually exclusive choices. Groups and
// values are known by their captions, compared byte by byte.
#include <vector>

#include "text/text.h"

namespace zemri {

struct PlantValue {
    Text caption;
    int button;  // number of its radio button, 1 to 24
    bool shown = true;
    bool selected = false;
};

struct ValueGroup {
    Text caption;
    int groupBox;  // number of its group box component
    std::vector<PlantValue> values;
};

class Plant {
public:
    static constexpr int kActuator = 0;
    static constexpr int kFirstSensor = 1;
    static constexpr int kLastSensor = 6;

    // The groups with their values, "A_" and every sensor's "B" selected.
    Plant();

    int GroupCount() const { return static_cast<int>(groups_.size()); }
    const ValueGroup& Group(int g) const { return groups_[static_cast<size_t>(g)]; }

    // Index of the group with this caption among groups first..last, or -1.
    int FindGroup(const Text& caption, int first = kActuator, int last = kLastSensor) const;
    // Index of the value with this caption within group g, or -1.
    int FindValue(int g, const Text& caption) const;

    int SelectedIndex(int g) const;
    const Text& SelectedValue(int g) const;
    bool IsSelected(int g, int v) const { return Group(g).values[static_cast<size_t>(v)].selected; }

    // Makes value v of group g the selected one; false when it already was.
    // Runs no reaction: that is the window's SelectValue.
    bool Select(int g, int v);

private:
    std::vector<ValueGroup> groups_;
};

}  // namespace zemri
