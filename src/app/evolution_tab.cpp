/*
 * Lays out a run chart, a filter box and a rule table inside a scroll area. Rules pass from the
 * RuleTableModel through a proxy, which sorts and filters them, to the table. Refresh hands the
 * current figures to the chart and tells the model to update. The figures are held by reference
 * and must outlive the tab.
 */
#include "app/evolution_tab.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/rule_table_model.h"
#include "app/run_chart_view.h"

namespace zemri::app {

namespace {
// The two charts need this much to draw their axis titles, tick labels and
// legends whole; the table shows a few rows below its header.
constexpr int kChartMinimumWidth = 480;
constexpr int kChartMinimumHeight = 330;
constexpr int kTableMinimumHeight = 140;
}  // namespace

EvolutionTab::EvolutionTab(const metrics::PressFigures& figures, const metrics::RuleTable& rules,
                           RuleChosen ruleChosen, QWidget* parent)
    : QWidget(parent), figures_(figures) {
    // Below a size where the charts' axes and legends are drawn whole, the
    // tab scrolls instead of squeezing them.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    // Lets the content grow with the tab; scroll bars appear once the minimum sizes below no
    // longer fit.
    area->setWidgetResizable(true);
    outer->addWidget(area);
    auto* content = new QWidget(area);
    area->setWidget(content);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    chart_ = new RunChartView(content);
    chart_->setMinimumSize(kChartMinimumWidth, kChartMinimumHeight);
    // Stretch 3 here against 2 for the table shares out the spare height; the filter box has no
    // stretch.
    layout->addWidget(chart_, 3);

    filter_ = new QLineEdit(content);
    filter_->setObjectName(QStringLiteral("RuleFilter"));
    filter_->setPlaceholderText(QStringLiteral("Filtrar regras"));
    filter_->setClearButtonEnabled(true);
    layout->addWidget(filter_);

    model_ = new RuleTableModel(rules, this);
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    proxy_->setFilterKeyColumn(-1);  // any column
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy_->setSortRole(Qt::DisplayRole);
    // The typed text is matched literally, so a dot or an asterisk is no wildcard, and an empty
    // box lets every rule through.
    connect(filter_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);

    table_ = new QTableView(content);
    table_->setMinimumHeight(kTableMinimumHeight);
    table_->setObjectName(QStringLiteral("RuleTable"));
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    // Sets the starting order; a click on a column header changes it later.
    table_->sortByColumn(RuleTableModel::kFirstPress, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(false);
    layout->addWidget(table_, 2);

    connect(table_, &QTableView::doubleClicked, this,
            [this, ruleChosen = std::move(ruleChosen)](const QModelIndex& index) {
                if (!index.isValid() || !ruleChosen) return;
                // The index counts rows as sorted and filtered, so it must be mapped back to the
                // model, or another rule would be reported. If the third source row is shown
                // first, row 0 maps back to 2.
                ruleChosen(model_->Row(proxy_->mapToSource(index).row()));
            });
}

void EvolutionTab::Refresh() {
    chart_->ShowRows(figures_.Rows(), figures_.Generation());
    model_->Refresh();
}

}  // namespace zemri::app
