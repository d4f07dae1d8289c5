/*
 * Builds a group of value buttons with an execute button inside it, and stacks three lamp pictures
 * at one spot beside it. Clicks leave through the two callbacks and change nothing here. The
 * display follows the form only when ShowState is called, which reads the selection and the three
 * visibility flags from it.
 */
#include "app/actuator_box.h"

#include <QLabel>
#include <QPushButton>

#include "app/traffic_light.h"
#include "app/value_group_box.h"

namespace zemri::app {

namespace {

QLabel* Picture(Lamp lamp, const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // The left edge is 201 - 8 - 32 = 161 and the top is 73 / 2 = 36, rounded down.
    label->setPixmap(TrafficLight(lamp));
    // Right edge of the actuator box, vertically centred.
    label->setGeometry(201 - 8 - 32, (105 - 32) / 2, 32, 32);
    return label;
}

}  // namespace

ActuatorBox::ActuatorBox(const TForm1& form, std::function<void(int value)> onValueClick,
                         std::function<void()> onExecute, QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("ActuatorBox"));
    group_ =
        new ValueGroupBox(form.plant.Group(Plant::kActuator), 4, 48, std::move(onValueClick), this);
    group_->setGeometry(8, 6, 141, 90);

    execute_ = new QPushButton(group_);
    execute_->setObjectName(QStringLiteral("Button1"));
    execute_->setGeometry(92, 33, 25, 25);
    connect(execute_, &QPushButton::clicked, this,
            [onExecute = std::move(onExecute)] { onExecute(); });

    image1_ = Picture(Lamp::Yellow, "Image1", this);
    image2_ = Picture(Lamp::Green, "Image2", this);
    image3_ = Picture(Lamp::Red, "Image3", this);
    // Comes last because it uses the group and all three pictures.
    ShowState(form);
}

void ActuatorBox::ShowState(const TForm1& form) {
    group_->ShowSelection(form.plant.Group(Plant::kActuator));
    image1_->setVisible(form.Image1Visible);
    image2_->setVisible(form.Image2Visible);
    image3_->setVisible(form.Image3Visible);
}

}  // namespace zemri::app
