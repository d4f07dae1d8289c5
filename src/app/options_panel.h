#pragma once
// The options panel Panel1: the settings R.1, R.2, T, K, Z, Q, Y, J and W, each
// field to the right of its label, the trace switch, the switches of the
// final report, and the "Ok" button. What the operator types or ticks goes
// into the form as it changes; nothing checks it, every setting is read at its
// next use. The panel is as wide as its labels, each on one line, and its
// fields need.
#include <QFrame>
#include <functional>
#include <vector>

#include "form/form1.h"

class QCheckBox;
class QLineEdit;

namespace zemri::app {

// The width of a line edit that shows the text widest whole.
int FieldWidth(const QLineEdit& edit, const QString& widest);

class OptionsPanel : public QFrame {
public:
    OptionsPanel(TForm1& form, std::function<void()> onOk, QWidget* parent);

    // Fields and switches as the form holds them.
    void ShowState();

private:
    struct Field {
        QLineEdit* edit;
        Text Settings::*setting;
    };
    struct Switch {
        QCheckBox* box;
        bool Settings::*setting;
    };

    TForm1& form_;
    std::vector<Field> fields_;
    std::vector<Switch> switches_;
};

}  // namespace zemri::app
