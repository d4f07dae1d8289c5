#pragma once
// The rule table as a Qt table model: one row per rule seen in the run, in
// order of first appearance; numbers are numbers, so a sorting proxy sorts
// them as such. Refresh takes over what changed in the table.
#include <QAbstractTableModel>

#include "metrics/rule_table.h"

namespace zemri::app {

class RuleTableModel : public QAbstractTableModel {
public:
    enum Column {
        kRule,
        kPlace,
        kFirstPress,
        kCreated,
        kPromoted,
        kDemoted,
        kDiscarded,
        kAgreements,
        kContradictions,
        kOk,
        kNok,
        kAtiv,
        kExc,
        kColumns
    };
    // The role that gives a row's place as metrics::RulePlace.
    static constexpr int kPlaceRole = Qt::UserRole + 1;

    explicit RuleTableModel(const metrics::RuleTable& table, QObject* parent = nullptr);

    // Rows added since the last refresh are inserted, the others updated; a
    // new start of the run resets the model.
    void Refresh();
    // The rule's body in the core's text.
    const metrics::RuleRow& Row(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const metrics::RuleTable& table_;
    int shown_ = 0;
    unsigned generation_ = 0;
};

}  // namespace zemri::app
