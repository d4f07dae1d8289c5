#pragma once
// The actuator pictures: a traffic light of 32 x 32 pixels with three lamps,
// top to bottom red, yellow, green, of which one is lit.
#include <QPixmap>

namespace zemri::app {

enum class Lamp { Red, Yellow, Green };

QPixmap TrafficLight(Lamp lit);

}  // namespace zemri::app
