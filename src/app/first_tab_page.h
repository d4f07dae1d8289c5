#pragma once
// The content of the first tab, "Eventos e regras": the plant panel at the top
// and the four lists below it, at their own positions when the tab has its
// default size. A larger tab shares the extra width among the three columns
// (event sequence, event store, rule lists) and the extra height among the
// lists; the plant panel keeps its size and the panels keep theirs, over the
// lists they cover. The page never gets smaller than the regions need: the
// tab scrolls instead (FirstTab below).
#include <QRect>
#include <QScrollArea>
#include <QSize>

namespace zemri::app {

struct FirstTabRegions {
    QRect actuator, sensors, sequence, store, embryonic, active, options, report;
};

class FirstTabPage : public QWidget {
public:
    // The least size that shows every region whole, at its own position.
    static constexpr QSize kRegionsSize{941, 621};

    // Where each region goes on a page of this size. Up to the page's size
    // at the window's default size (defaultPage), every region stands at its
    // own position; the lists grow by what the page has beyond it.
    // optionsWidth is the options panel's width, wide enough for its labels
    // and fields.
    static FirstTabRegions Regions(QSize page, QSize defaultPage, int optionsWidth);

    explicit FirstTabPage(QWidget* parent = nullptr);

    // The window's default size, from which the page works out its own
    // default size: what the window's frame, tab bar and status line take
    // is the same at any window size.
    void SetDefaultWindowSize(QSize size) { defaultWindowSize_ = size; }
    QSize DefaultPageSize() const;

    // The widgets placed on the page, in the order of FirstTabRegions.
    struct Widgets {
        QWidget *actuator, *sensors, *sequence, *store, *embryonic, *active, *options, *report;
    };
    void SetWidgets(const Widgets& widgets);
    // Places every region again (after the options panel changed its width).
    void PlaceRegions();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Widgets widgets_{};
    QSize defaultWindowSize_;
};

// The first tab itself: the page in a scroll area, so that a window smaller
// than the default shows scroll bars instead of cutting regions off.
class FirstTab : public QScrollArea {
public:
    explicit FirstTab(QWidget* parent = nullptr);
    FirstTabPage* Page() const { return page_; }

private:
    FirstTabPage* page_;
};

}  // namespace zemri::app
