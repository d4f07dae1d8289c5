/*
 * Builds a radio button for each value of a plant group and places the buttons by hand in a grid
 * that fills column by column. A button's position in buttons_ is the value's index in the group;
 * clicks, placement and selection all depend on that match. Placement is worked out again at each
 * resize, from the frame's inner area as the style reports it.
 */
#include "app/value_group_box.h"

#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

#include "app/qt_text.h"

namespace zemri::app {

ValueGroupBox::ValueGroupBox(const ValueGroup& group, int rowsPerColumn, int columnWidth,
                             std::function<void(int value)> onClick, QWidget* parent)
    : QGroupBox(ToQString(group.caption), parent),
      rowsPerColumn_(rowsPerColumn),
      columnWidth_(columnWidth) {
    setObjectName(QStringLiteral("GroupBox%1").arg(group.groupBox));
    for (size_t v = 0; v < group.values.size(); ++v) {
        const PlantValue& value = group.values[v];
        auto* button = new QRadioButton(ToQString(value.caption), this);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(value.button));
        button->setVisible(value.shown);
        // clicked, not toggled: only the operator's click is an action.
        connect(button, &QRadioButton::clicked, this,
                [onClick, v = static_cast<int>(v)] { onClick(v); });
        buttons_.push_back(button);
    }
    PlaceButtons();
    ShowSelection(group);
}

QRect ValueGroupBox::ContentsArea() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
}

// With four rows, a height of 90 gives a step of 17 and a top margin of (90 - 68) / 2 = 11; a
// height of 60 gives a step of 15 and no margin. The lower bounds keep the step positive and the
// first row inside when the area is tiny.
void ValueGroupBox::PlaceButtons() {
    const QRect area = ContentsArea();
    // The rows spread over the area's height, kRowHeight apart when it has
    // room for that.
    const int step = std::min(kRowHeight, std::max(1, area.height() / rowsPerColumn_));
    const int top = area.top() + std::max(0, (area.height() - rowsPerColumn_ * step) / 2);
    for (size_t v = 0; v < buttons_.size(); ++v) {
        const int row = static_cast<int>(v) % rowsPerColumn_;
        const int column = static_cast<int>(v) / rowsPerColumn_;
        buttons_[v]->setGeometry(area.left() + 4 + column * columnWidth_, top + row * step,
                                 columnWidth_ - 4, step);
    }
}

// No layout manages the buttons, so they would stay where they were if not placed again here.
void ValueGroupBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    PlaceButtons();
}

// The group must hold at least as many values as the one the box was built from.
void ValueGroupBox::ShowSelection(const ValueGroup& group) {
    for (size_t v = 0; v < buttons_.size(); ++v) {
        const QSignalBlocker blocker(buttons_[v]);
        buttons_[v]->setChecked(group.values[v].selected);
    }
}

}  // namespace zemri::app
