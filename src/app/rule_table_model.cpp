/*
 * Serves a rule table owned elsewhere to Qt's views, reading each cell from it on request. shown_
 * is the row count the views have been told of, which may lag behind the table until Refresh
 * announces the difference through Qt's reset, change and insert signals. The table must outlive
 * the model, and Refresh must be called after it changes.
 */
#include "app/rule_table_model.h"

#include "app/qt_text.h"

namespace zemri::app {

namespace {

// Discarded leaves the switch and shares the final return, so a value outside the enumeration also
// yields a text.
QString PlaceText(metrics::RulePlace place) {
    switch (place) {
        case metrics::RulePlace::Embryonic:
            return QStringLiteral("embrion\u00e1ria");
        case metrics::RulePlace::Active:
            return QStringLiteral("ativa");
        case metrics::RulePlace::Both:
            return QStringLiteral("ambas");
        case metrics::RulePlace::Discarded:
            break;
    }
    return QStringLiteral("descartada");
}

// Absent counters give an empty cell, which differs from a counter of 0.
QVariant Counter(const std::optional<metrics::Counters>& counters, bool first) {
    if (!counters) return {};
    return first ? counters->first : counters->second;
}

}  // namespace

// Rows already in the table count as shown from the start, so the first Refresh does not insert
// them again.
RuleTableModel::RuleTableModel(const metrics::RuleTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table), generation_(table.Generation()) {
    shown_ = static_cast<int>(table_.Rows().size());
}

void RuleTableModel::Refresh() {
    const int rows = static_cast<int>(table_.Rows().size());
    // Neither case can be told as rows appended: a new generation may hold other rules in the same
    // places, and a shorter table has lost rows.
    if (table_.Generation() != generation_ || rows < shown_) {
        beginResetModel();
        generation_ = table_.Generation();
        shown_ = rows;
        endResetModel();
        return;
    }
    // Any old row may have new counts, so all are reported. From 10 rows to 12, rows 0 to 9 are
    // changed and 10 to 11 inserted. With none shown there is no valid last index.
    if (shown_ > 0) emit dataChanged(index(0, 0), index(shown_ - 1, kColumns - 1));
    if (rows > shown_) {
        beginInsertRows({}, shown_, rows - 1);
        // The count must change between the begin and end calls, as Qt requires of a model.
        shown_ = rows;
        endInsertRows();
    }
}

// The row is not checked, and it is a row of this model: a sorting proxy's row must be mapped back
// first.
const metrics::RuleRow& RuleTableModel::Row(int row) const {
    return table_.Rows()[static_cast<size_t>(row)];
}

// A valid parent is a cell, and cells have no children in a flat table.
int RuleTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

int RuleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant RuleTableModel::data(const QModelIndex& index, int role) const {
    // Between a change of the table during an action (a new start clears
    // it) and the refresh after it, the view may repaint: rows it still
    // counts but the table no longer holds show nothing.
    if (!index.isValid() || index.row() >= shown_ ||
        static_cast<size_t>(index.row()) >= table_.Rows().size())
        return {};
    const metrics::RuleRow& row = Row(index.row());
    // Answered before the column is looked at, so every cell of a row gives its place.
    if (role == kPlaceRole) return static_cast<int>(row.Place());
    // The rule and its place, columns 0 and 1, are text and stand left; the numbers after them
    // stand right.
    if (role == Qt::TextAlignmentRole)
        return index.column() <= kPlace ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                        : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case kRule:
            return ToQString(row.body);
        case kPlace:
            return PlaceText(row.Place());
        case kFirstPress:
            return row.firstPress;
        case kCreated:
            return row.created;
        case kPromoted:
            return row.promoted;
        case kDemoted:
            return row.demoted;
        case kDiscarded:
            return row.discarded;
        case kAgreements:
            return row.agreements;
        case kContradictions:
            return row.contradictions;
        case kOk:
            return Counter(row.embryonicCounters, true);
        case kNok:
            return Counter(row.embryonicCounters, false);
        case kAtiv:
            return Counter(row.activeCounters, true);
        case kExc:
            return Counter(row.activeCounters, false);
        default:
            return {};
    }
}

QVariant RuleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // Short, so that every column fits the tab: the place, the press it
    // first appeared at, then how often created, promoted, demoted,
    // discarded, agreeing and contradicting, and its counters now.
    static const char16_t* const kHeaders[kColumns] = {
        u"Regra",   u"Onde",     u"Desde", u"Criada", u"Promov.", u"Rebaix.", u"Descart.",
        u"Acordos", u"Contrad.", u"ok",    u"nok",    u"ativ",    u"exc"};
    if (section < 0 || section >= kColumns) return {};
    return QString::fromUtf16(kHeaders[section]);
}

}  // namespace zemri::app
