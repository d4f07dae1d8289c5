#pragma once
// The actuator box of the plant panel: the group "Atuador" with its values one
// below the other and the execute button (small, no caption) to their right,
// and the three traffic-light pictures at the same spot at the box's right
// edge, of which the one for the selected value is seen.
#include <QGroupBox>
#include <functional>

#include "form/form1.h"

class QLabel;
class QPushButton;

namespace zemri::app {

class ValueGroupBox;

class ActuatorBox : public QGroupBox {
public:
    ActuatorBox(const TForm1& form, std::function<void(int value)> onValueClick,
                std::function<void()> onExecute, QWidget* parent);

    // Selection and pictures as the form holds them.
    void ShowState(const TForm1& form);

    ValueGroupBox* Group() const { return group_; }
    QPushButton* ExecuteButton() const { return execute_; }

private:
    ValueGroupBox* group_;
    QPushButton* execute_;
    QLabel* image1_;  // yellow, "B_"
    QLabel* image2_;  // green, "C_"
    QLabel* image3_;  // red, "A_"
};

}  // namespace zemri::app
