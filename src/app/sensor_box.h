#pragma once
// The sensor box of the plant panel: the groups "Sensor_1" to "Sensor_6" side
// by side, each listing its values one below the other; the fifth value "E"
// of Sensor_6 stands to the right of its "A".
#include <QGroupBox>
#include <functional>
#include <vector>

#include "plant/plant.h"

namespace zemri::app {

class ValueGroupBox;

class SensorBox : public QGroupBox {
public:
    SensorBox(const Plant& plant, std::function<void(int group, int value)> onValueClick,
              QWidget* parent);

    void ShowSelection(const Plant& plant);
    // The box of plant group g, Plant::kFirstSensor to Plant::kLastSensor.
    ValueGroupBox* Group(int g) const {
        return groups_[static_cast<size_t>(g - Plant::kFirstSensor)];
    }

private:
    std::vector<ValueGroupBox*> groups_;
};

}  // namespace zemri::app
