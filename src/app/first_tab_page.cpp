#include "app/first_tab_page.h"

#include <QResizeEvent>
#include <algorithm>

namespace zemri::app {

FirstTabRegions FirstTabPage::Regions(QSize page, QSize defaultPage, int optionsWidth) {
    const QSize base = defaultPage.expandedTo(kRegionsSize);
    const int dx = std::max(0, page.width() - base.width());
    const int dy = std::max(0, page.height() - base.height());
    // The three columns each take a third of the extra width, the last one
    // what is left over; the two rule lists share the extra height.
    const int third = dx / 3;
    const int rulesDx = dx - 2 * third;
    const int halfDy = dy / 2;

    FirstTabRegions r;
    r.actuator = QRect(0, 0, 201, 105);
    r.sensors = QRect(208, 0, 729, 105);
    r.sequence = QRect(0, 104, 201 + third, 513 + dy);
    r.store = QRect(200 + third, 104, 217 + third, 513 + dy);
    r.embryonic = QRect(424 + 2 * third, 104, 513 + rulesDx, 241 + halfDy);
    r.active = QRect(424 + 2 * third, 344 + halfDy, 513 + rulesDx, 273 + dy - halfDy);
    // The options panel over the event store, the report panel over the
    // lower part of the event sequence and the event store.
    r.options = QRect(r.store.x() + 16, 128, std::max(185, optionsWidth), 473);
    r.report = QRect(64, r.sequence.bottom() + 1 - 16 - 201, 337, 201);
    return r;
}

FirstTabPage::FirstTabPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheet1Page"));
    setMinimumSize(kRegionsSize);
}

QSize FirstTabPage::DefaultPageSize() const {
    // The page sits in the scroll area's viewport; the scroll area is the tab.
    const QWidget* viewport = parentWidget();
    const QWidget* tab = viewport ? viewport->parentWidget() : nullptr;
    if (!tab || !defaultWindowSize_.isValid() || !window()->isVisible()) return kRegionsSize;
    return defaultWindowSize_ - (window()->size() - tab->size());
}

void FirstTabPage::SetWidgets(const Widgets& widgets) {
    widgets_ = widgets;
    PlaceRegions();
}

void FirstTabPage::PlaceRegions() {
    if (!widgets_.actuator) return;
    const FirstTabRegions r =
        Regions(size(), DefaultPageSize(), widgets_.options->sizeHint().width());
    widgets_.actuator->setGeometry(r.actuator);
    widgets_.sensors->setGeometry(r.sensors);
    widgets_.sequence->setGeometry(r.sequence);
    widgets_.store->setGeometry(r.store);
    widgets_.embryonic->setGeometry(r.embryonic);
    widgets_.active->setGeometry(r.active);
    widgets_.options->setGeometry(r.options);
    widgets_.report->setGeometry(r.report);
}

void FirstTabPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceRegions();
}

FirstTab::FirstTab(QWidget* parent) : QScrollArea(parent), page_(new FirstTabPage) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page_);
}

}  // namespace zemri::app
