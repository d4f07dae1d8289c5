/*
 * Opens the given menu at the pointer and accepts the event; until a menu is set, the tab widget's
 * own handling applies.
 */
#include "app/page_control.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace zemri::app {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("PageControl1"));
}

void PageControl::contextMenuEvent(QContextMenuEvent* event) {
    if (!popup_) return QTabWidget::contextMenuEvent(event);
    popup_->popup(event->globalPos());
    event->accept();
}

}  // namespace zemri::app
