/*
 * Builds the fixed groups of the plant and answers questions about captions and selection. The
 * constructor selects one value in each group and Select keeps it at one, which SelectedIndex and
 * SelectedValue rely on. The searches return the first match or -1, and a caller must rule out -1
 * before using the result as an index.
 */
#include "plant/plant.h"

namespace zemri {

namespace {

// Buttons are numbered on from firstButton, while selected is an index within the group: with
// firstButton 4 and selected 1, button 5 starts selected.
ValueGroup MakeGroup(const char* caption, int groupBox, int firstButton,
                     std::initializer_list<const char*> values, int selected) {
    ValueGroup group{caption, groupBox, {}};
    int button = firstButton;
    for (const char* value : values) {
        group.values.push_back(PlantValue{value, button, true, button - firstButton == selected});
        ++button;
    }
    return group;
}

}  // namespace

// The order here fixes the group indexes behind kActuator, kFirstSensor and kLastSensor. The
// button ranges follow one another without overlap, from 1 to 24.
Plant::Plant()
    : groups_{
          MakeGroup("Atuador", 1, 1, {"A_", "B_", "C_"}, 0),
          MakeGroup("Sensor_1", 2, 4, {"A", "B", "C"}, 1),
          MakeGroup("Sensor_2", 3, 7, {"A", "B", "C"}, 1),
          MakeGroup("Sensor_3", 4, 10, {"A", "B", "C"}, 1),
          MakeGroup("Sensor_4", 5, 13, {"A", "B", "C"}, 1),
          MakeGroup("Sensor_5", 17, 16, {"A", "B", "C", "D"}, 1),
          MakeGroup("Sensor_6", 18, 20, {"A", "B", "C", "D", "E"}, 1),
      } {}

int Plant::FindGroup(const Text& caption, int first, int last) const {
    for (int g = first; g <= last; ++g)
        if (Group(g).caption == caption) return g;
    return -1;
}

int Plant::FindValue(int g, const Text& caption) const {
    const auto& values = Group(g).values;
    for (size_t v = 0; v < values.size(); ++v)
        if (values[v].caption == caption) return static_cast<int>(v);
    return -1;
}

int Plant::SelectedIndex(int g) const {
    const auto& values = Group(g).values;
    for (size_t v = 0; v < values.size(); ++v)
        if (values[v].selected) return static_cast<int>(v);
    return -1;
}

const Text& Plant::SelectedValue(int g) const {
    return Group(g).values[static_cast<size_t>(SelectedIndex(g))].caption;
}

bool Plant::Select(int g, int v) {
    auto& values = groups_[static_cast<size_t>(g)].values;
    // Leaves before any change, so the caller learns that nothing moved.
    if (values[static_cast<size_t>(v)].selected) return false;
    for (auto& value : values) value.selected = false;
    values[static_cast<size_t>(v)].selected = true;
    return true;
}

}  // namespace zemri
