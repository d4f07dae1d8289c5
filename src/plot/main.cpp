// zemri-plot METRICS.csv OUT.png|OUT.svg: the chart of the tab "Evolução"
// drawn from a file of per-press figures, on Qt's offscreen platform.
#include <QApplication>
#include <QFile>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/run_chart_view.h"
#include "metrics/figures_csv.h"
#include "plot/plot_options.h"

namespace {

// The platform's notes (no runtime folder, an offscreen window that cannot
// be raised) are no concern of the one who asked for a picture.
void KeepOnlyFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "zemri-plot: " << message.toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zemri::plot;
    // A reader that goes away makes the write fail, as a full device does.
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = ParsePlotOptions(args);
    if (const auto status = zemri::cli::AnswerHelpOrRefusal(parsed, "zemri-plot", kUsage))
        return *status;
    const PlotOptions& options = std::get<PlotOptions>(parsed);

    std::vector<zemri::metrics::PressRow> rows;
    try {
        rows = zemri::metrics::LoadFigures(options.metricsFile);
    } catch (const std::exception& failure) {
        std::cerr << "zemri-plot: " << failure.what() << "\n";
        return 1;
    }

    // No display: the offscreen platform, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(KeepOnlyFailures);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    zemri::app::RunChartView chart;
    chart.SetTitle(QString::fromStdString(options.title));
    chart.resize(options.width, options.height);
    chart.ShowRows(rows);
    chart.show();
    // Lay the charts out, then line up their plot areas, then lay out again.
    for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
    const QString failure = chart.SaveImage(QFile::decodeName(options.outFile.c_str()));
    if (!failure.isEmpty()) {
        std::cerr << "zemri-plot: " << failure.toStdString() << "\n";
        return 1;
    }
    return 0;
}
