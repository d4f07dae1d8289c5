#pragma once
// The page control PageControl1: the five tabs, with the popup menu PopupMenu1
// opening on a right-click on the page control or on any control inside it
// that has no menu of its own (the text views and edit fields keep theirs).
#include <QTabWidget>

class QMenu;

namespace zemri::app {

class PageControl : public QTabWidget {
public:
    explicit PageControl(QWidget* parent = nullptr);

    void SetPopupMenu(QMenu* menu) { popup_ = menu; }
    QMenu* PopupMenu() const { return popup_; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QMenu* popup_ = nullptr;
};

}  // namespace zemri::app
