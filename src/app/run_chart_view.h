#pragma once
// The chart of a run, against the press number: above, the lines of "Regras
// Embrionárias" and "Regras Ativas"; below, the three shares over the last 50
// presses in percent; in both, a vertical mark at every press that ran a
// learning run. New rows are appended to the series; a new start of the run
// draws afresh. The window shows it on the tab "Evolução" and zemri-plot
// draws it into a file; its context menu saves it as PNG or SVG.
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "metrics/press_row.h"

class QAbstractAxis;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QMenu;
class QValueAxis;

namespace zemri::app {

class RunChartView : public QWidget {
public:
    explicit RunChartView(QWidget* parent = nullptr);

    // Shows rows: those past the ones already drawn are appended; a
    // different generation (a new start of the run) clears the series first.
    void ShowRows(const std::vector<metrics::PressRow>& rows, unsigned generation = 0);
    void Clear();
    int DrawnRows() const { return drawn_; }
    // A title above both charts; none when empty.
    void SetTitle(const QString& title);

    // Saves the chart as the file's suffix says, ".png" or ".svg", at the
    // widget's size. Returns the failure's message, or an empty text.
    QString SaveImage(const QString& path);

    enum Series {
        kEmbryonic,
        kActive,
        kCoverage,
        kAgreement,
        kHandsOff,
        kCountMarks,
        kShareMarks,
        kSeries
    };
    QLineSeries* SeriesOf(Series k) const { return series_[k]; }
    QMenu* ContextMenu() const { return menu_; }

    // How the chart's menu asks for the file to save into (the suffix is
    // "png" or "svg"; nothing when cancelled) and shows a failure. The window
    // gives its own dialogs; without them the menu saves nothing.
    using FileAsker = std::function<std::optional<QString>(const QString& suffix)>;
    using FailureShower = std::function<void(const QString& message)>;
    void SetSaveDialogs(FileAsker askFile, FailureShower showFailure);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QChartView* AddChart(QChart*& chart, QValueAxis*& pressAxis, QAbstractAxis* valueAxis,
                         const QString& title);
    void SetCountTop(int top);
    void SaveFromMenu(const QString& suffix);

    QLabel* title_ = nullptr;
    QMenu* menu_ = nullptr;
    QLineSeries* series_[kSeries] = {};
    QChart* countChart_ = nullptr;
    QChart* shareChart_ = nullptr;
    QValueAxis* countPressAxis_ = nullptr;
    QValueAxis* countAxis_ = nullptr;
    QValueAxis* sharePressAxis_ = nullptr;
    QValueAxis* shareAxis_ = nullptr;
    FileAsker askFile_;
    FailureShower showFailure_;
    int drawn_ = 0;
    unsigned generation_ = 0;
    int topCount_ = 0;
};

}  // namespace zemri::app
