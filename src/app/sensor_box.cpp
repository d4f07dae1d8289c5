/*
 * Lays out one ValueGroupBox per sensor group from left to right and passes each click on with its
 * group number added. The boxes are stored in order from kFirstSensor, which the index arithmetic
 * in Group() relies on.
 */
#include "app/sensor_box.h"

#include "app/value_group_box.h"

namespace zemri::app {

namespace {

constexpr int kRowsPerColumn = 4;  // as many as the box's height holds
constexpr int kColumnWidth = 56;
constexpr int kGap = 8;

}  // namespace

SensorBox::SensorBox(const Plant& plant, std::function<void(int group, int value)> onValueClick,
                     QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("SensorBox"));
    int left = kGap;
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g) {
        const ValueGroup& group = plant.Group(g);
        auto* box = new ValueGroupBox(
            group, kRowsPerColumn, kColumnWidth, [onValueClick, g](int v) { onValueClick(g, v); },
            this);
        // Rounds up: five values at four rows give (5 + 3) / 4 = 2 columns, and so a width of 8 +
        // 2 * 56 = 120.
        const int columns =
            (static_cast<int>(group.values.size()) + kRowsPerColumn - 1) / kRowsPerColumn;
        const int width = columns == 1 ? 108 : 8 + columns * kColumnWidth;
        box->setGeometry(left, 6, width, 90);
        left += width + kGap;
        groups_.push_back(box);
    }
}

void SensorBox::ShowSelection(const Plant& plant) {
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g)
        Group(g)->ShowSelection(plant.Group(g));
}

}  // namespace zemri::app
