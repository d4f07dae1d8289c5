#include "app/value_group_box.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include "app/qt_text.h"

namespace zemri::app {

ValueGroupBox::ValueGroupBox(const ValueGroup& group, int rowsPerColumn, int columnWidth,
                             std::function<void(int value)> onClick, QWidget* parent)
    : QGroupBox(ToQString(group.caption), parent) {
    setObjectName(QStringLiteral("GroupBox%1").arg(group.groupBox));
    for (size_t v = 0; v < group.values.size(); ++v) {
        const PlantValue& value = group.values[v];
        auto* button = new QRadioButton(ToQString(value.caption), this);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(value.button));
        const int row = static_cast<int>(v) % rowsPerColumn;
        const int column = static_cast<int>(v) / rowsPerColumn;
        button->setGeometry(8 + column * columnWidth, 16 + row * kRowHeight, columnWidth - 4,
                            kRowHeight);
        button->setVisible(value.shown);
        // clicked, not toggled: only the operator's click is an action.
        connect(button, &QRadioButton::clicked, this,
                [onClick, v = static_cast<int>(v)] { onClick(v); });
        buttons_.push_back(button);
    }
    ShowSelection(group);
}

void ValueGroupBox::ShowSelection(const ValueGroup& group) {
    for (size_t v = 0; v < buttons_.size(); ++v) {
        const QSignalBlocker blocker(buttons_[v]);
        buttons_[v]->setChecked(group.values[v].selected);
    }
}

}  // namespace zemri::app
