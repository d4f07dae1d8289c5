#include "app/run_chart_view.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace zemri::app {

namespace {

struct SeriesLook {
    const char16_t* name;
    QColor colour;
    Qt::PenStyle style;
    double width;
};

constexpr int kMargin = 2;

// The press axis from 0 to last, with a tick every 1, 2 or 5 times a power of
// ten presses, at most five steps: every tick stands at the whole press its
// label names.
void SetPressRange(QValueAxis* axis, int last) {
    long long step = 1;
    for (long long power = 1; step * 5 < last; power *= 10) {
        for (const long long m : {1, 2, 5}) {
            step = m * power;
            if (step * 5 >= last) break;
        }
    }
    axis->setRange(0, last);
    axis->setTickInterval(static_cast<double>(step));
}

const SeriesLook kLooks[RunChartView::kSeries] = {
    {u"Regras Embrion\u00e1rias", QColor(214, 150, 0), Qt::SolidLine, 2},
    {u"Regras Ativas", QColor(30, 90, 200), Qt::SolidLine, 2},
    {u"Cobertura", QColor(0, 150, 80), Qt::SolidLine, 2},
    {u"Concord\u00e2ncia", QColor(150, 60, 170), Qt::DashLine, 2},
    {u"M\u00e3os livres", QColor(210, 50, 40), Qt::SolidLine, 2},
    {u"Aprendizado", QColor(140, 140, 140), Qt::DotLine, 1},
    {u"Aprendizado", QColor(140, 140, 140), Qt::DotLine, 1},
};

}  // namespace

RunChartView::RunChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ChartEvolucao"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title_ = new QLabel(this);
    title_->setAlignment(Qt::AlignCenter);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->hide();
    layout->addWidget(title_);
    countAxis_ = new QValueAxis(this);
    countAxis_->setLabelFormat(QStringLiteral("%d"));
    countAxis_->setTickType(QValueAxis::TicksDynamic);
    countAxis_->setTickAnchor(0);
    countAxis_->setTickInterval(1);
    shareAxis_ = new QValueAxis(this);
    shareAxis_->setLabelFormat(QStringLiteral("%d"));
    layout->addWidget(AddChart(countChart_, countPressAxis_, countAxis_, QStringLiteral("Regras")),
                      1);
    layout->addWidget(AddChart(shareChart_, sharePressAxis_, shareAxis_, QStringLiteral("% (50)")),
                      1);
    shareAxis_->setRange(0, 100);

    for (int k = 0; k < kSeries; ++k) {
        auto* series = new QLineSeries;
        series->setName(QString::fromUtf16(kLooks[k].name));
        QPen pen(kLooks[k].colour);
        pen.setWidthF(kLooks[k].width);
        pen.setStyle(kLooks[k].style);
        series->setPen(pen);
        const bool counts = k == kEmbryonic || k == kActive || k == kCountMarks;
        QValueAxis* pressAxis = counts ? countPressAxis_ : sharePressAxis_;
        (counts ? countChart_ : shareChart_)->addSeries(series);
        series->attachAxis(pressAxis);
        series->attachAxis(counts ? countAxis_ : shareAxis_);
        series_[k] = series;
    }
    // One legend entry for the learning runs is enough.
    for (QLegendMarker* marker : countChart_->legend()->markers(series_[kCountMarks]))
        marker->setVisible(false);
    Clear();

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("ChartMenu"));
    QAction* png = menu_->addAction(QStringLiteral("Salvar como PNG..."));
    png->setObjectName(QStringLiteral("SaveChartPng"));
    connect(png, &QAction::triggered, this, [this] { SaveFromMenu(QStringLiteral("png")); });
    QAction* svg = menu_->addAction(QStringLiteral("Salvar como SVG..."));
    svg->setObjectName(QStringLiteral("SaveChartSvg"));
    connect(svg, &QAction::triggered, this, [this] { SaveFromMenu(QStringLiteral("svg")); });
}

QChartView* RunChartView::AddChart(QChart*& chart, QValueAxis*& pressAxis, QAbstractAxis* valueAxis,
                                   const QString& title) {
    chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(kMargin, kMargin, kMargin, kMargin));
    chart->setBackgroundRoundness(0);
    pressAxis = new QValueAxis(chart);
    pressAxis->setLabelFormat(QStringLiteral("%d"));
    pressAxis->setTickType(QValueAxis::TicksDynamic);
    pressAxis->setTickAnchor(0);
    valueAxis->setTitleText(title);
    chart->addAxis(pressAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    view->setContextMenuPolicy(Qt::NoContextMenu);  // the menu of the whole chart
    return view;
}

void RunChartView::SetCountTop(int top) {
    countAxis_->setRange(0, top);
    // The count chart's left margin makes up for its labels being narrower
    // than "100" of the share axis, so that both plots begin at the same place
    // and a press stands at the same x in both.
    const QFontMetrics metrics(countAxis_->labelsFont());
    const int narrower = metrics.horizontalAdvance(QStringLiteral("100")) -
                         metrics.horizontalAdvance(QString::number(top));
    countChart_->setMargins(QMargins(kMargin + std::max(0, narrower), kMargin, kMargin, kMargin));
}

void RunChartView::SetTitle(const QString& title) {
    title_->setText(title);
    title_->setVisible(!title.isEmpty());
}

void RunChartView::Clear() {
    for (QLineSeries* series : series_) series->clear();
    drawn_ = 0;
    topCount_ = 0;
    SetPressRange(countPressAxis_, 10);
    SetPressRange(sharePressAxis_, 10);
    SetCountTop(4);
}

void RunChartView::ShowRows(const std::vector<metrics::PressRow>& rows, unsigned generation) {
    if (generation != generation_ || static_cast<int>(rows.size()) < drawn_) {
        Clear();
        generation_ = generation;
    }
    if (static_cast<int>(rows.size()) == drawn_) return;

    QList<QPointF> points[kSeries];
    for (size_t i = static_cast<size_t>(drawn_); i < rows.size(); ++i) {
        const metrics::PressRow& row = rows[i];
        const double x = row.press;
        points[kEmbryonic].append({x, static_cast<double>(row.embryonic)});
        points[kActive].append({x, static_cast<double>(row.active)});
        const metrics::Rate* rates[] = {&row.coverage50, &row.agreement50, &row.handsOff50};
        for (int k = 0; k < 3; ++k)
            if (!rates[k]->IsNone()) points[kCoverage + k].append({x, rates[k]->Value() * 100});
        topCount_ = std::max({topCount_, row.embryonic, row.active});
    }
    const int top = std::max(4, topCount_ + 1);
    for (size_t i = static_cast<size_t>(drawn_); i < rows.size(); ++i) {
        if (!rows[i].learningRun) continue;
        // Down and up again along the axis: a vertical line at the press.
        const double x = rows[i].press;
        points[kCountMarks] << QPointF(x, 0) << QPointF(x, 1000) << QPointF(x, 0);
        points[kShareMarks] << QPointF(x, 0) << QPointF(x, 100) << QPointF(x, 0);
    }
    // Replaced in one step: a series told of its points one by one redraws
    // its whole line for each, which a run of many presses never finishes.
    for (int k = 0; k < kSeries; ++k)
        if (!points[k].isEmpty()) series_[k]->replace(series_[k]->points() + points[k]);
    drawn_ = static_cast<int>(rows.size());
    const int lastPress = std::max(10, rows.back().press);
    SetPressRange(countPressAxis_, lastPress);
    SetPressRange(sharePressAxis_, lastPress);
    if (top != countAxis_->max()) SetCountTop(top);
    countAxis_->setTickInterval(std::max(1, (top + 4) / 5));
}

QString RunChartView::SaveImage(const QString& path) {
    const QSize size = this->size();
    const bool svgFile = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (!svgFile && !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return QStringLiteral("Not a .png or .svg file: ") + path;
    // Made in memory, then written beside the file and renamed over it when
    // whole: a failed write leaves the earlier picture as it was. (Painted
    // straight into the file, an SVG whose write the device cut short was
    // taken for a whole one.)
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (svgFile) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(title_->text());
        QPainter painter;
        if (!painter.begin(&svg)) return QStringLiteral("Cannot create file ") + path;
        render(&painter);
        painter.end();
    } else {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        render(&painter);
        painter.end();
        if (!image.save(&buffer, "PNG")) return QStringLiteral("Cannot write file ") + path;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("Cannot create file ") + path;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return QStringLiteral("Cannot write file ") + path;
    }
    if (!file.commit()) return QStringLiteral("Cannot write file ") + path;
    return {};
}

void RunChartView::contextMenuEvent(QContextMenuEvent* event) {
    // The chart's own menu, not the window's popup menu.
    menu_->popup(event->globalPos());
    event->accept();
}

void RunChartView::SetSaveDialogs(FileAsker askFile, FailureShower showFailure) {
    askFile_ = std::move(askFile);
    showFailure_ = std::move(showFailure);
}

void RunChartView::SaveFromMenu(const QString& suffix) {
    if (!askFile_) return;  // no dialogs given: nowhere to save to
    const std::optional<QString> chosen = askFile_(suffix);
    if (!chosen || chosen->isEmpty()) return;
    QString path = *chosen;
    if (!path.endsWith(QStringLiteral(".") + suffix, Qt::CaseInsensitive))
        path += QStringLiteral(".") + suffix;
    const QString failure = SaveImage(path);
    if (!failure.isEmpty() && showFailure_) showFailure_(failure);
}

}  // namespace zemri::app
