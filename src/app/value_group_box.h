#pragma once
// One value group of the plant panel: a box captioned with the group's caption
// holding one radio button per value, one below the other. A click on a value
// is handed on; the buttons themselves show the plant's selection, set from
// the plant after every operator action.
#include <QGroupBox>
#include <functional>
#include <vector>

#include "plant/plant.h"

class QRadioButton;

namespace zemri::app {

class ValueGroupBox : public QGroupBox {
public:
    static constexpr int kRowHeight = 17;

    // Values past rowsPerColumn start a further column, columnWidth to the
    // right, from the top again.
    ValueGroupBox(const ValueGroup& group, int rowsPerColumn, int columnWidth,
                  std::function<void(int value)> onClick, QWidget* parent);

    // Sets every button from the plant's selection, without reacting.
    void ShowSelection(const ValueGroup& group);
    QRadioButton* Button(int value) const { return buttons_[static_cast<size_t>(value)]; }
    // The area inside the frame, below the caption, where the buttons stand.
    QRect ContentsArea() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Rows from the top of the area inside the frame, so that no button
    // touches the frame's top line under any font size.
    void PlaceButtons();

    std::vector<QRadioButton*> buttons_;
    int rowsPerColumn_;
    int columnWidth_;
};

}  // namespace zemri::app
