#pragma once
// The tab "Evolução": the chart of the run above, the table of every rule
// seen below it, sortable by every column and filtered by a text box. A
// double-click on a rule asks for its line to be selected in its list.
#include <QWidget>
#include <functional>

#include "metrics/press_figures.h"
#include "metrics/rule_table.h"

class QLineEdit;
class QSortFilterProxyModel;
class QTableView;

namespace zemri::app {

class RuleTableModel;
class RunChartView;

class EvolutionTab : public QWidget {
public:
    using RuleChosen = std::function<void(const metrics::RuleRow&)>;

    EvolutionTab(const metrics::PressFigures& figures, const metrics::RuleTable& rules,
                 RuleChosen ruleChosen, QWidget* parent = nullptr);

    // Shows the rows and rules added or changed since the last refresh.
    void Refresh();

    RunChartView* Chart() const { return chart_; }
    QLineEdit* Filter() const { return filter_; }
    QTableView* Table() const { return table_; }
    QSortFilterProxyModel* Proxy() const { return proxy_; }
    RuleTableModel* Model() const { return model_; }

private:
    const metrics::PressFigures& figures_;
    RunChartView* chart_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QTableView* table_ = nullptr;
    RuleTableModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
};

}  // namespace zemri::app
