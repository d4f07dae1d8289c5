/*
 * Builds one row per rule body from two sources: run events raise the totals, and TakeLists
 * refreshes the present place and counters. index_ maps a body to its position in rows_. Rows are
 * only appended, or cleared together with the index, so positions hold until RunReset.
 */
#include "metrics/rule_table.h"

namespace zemri::metrics {

// A row with no line in either list counts as discarded, which is also its place before the first
// TakeLists.
RulePlace RuleRow::Place() const {
    if (embryonicLines > 0 && activeLines > 0) return RulePlace::Both;
    if (activeLines > 0) return RulePlace::Active;
    if (embryonicLines > 0) return RulePlace::Embryonic;
    return RulePlace::Discarded;
}

std::string_view PlaceName(RulePlace place) {
    switch (place) {
        case RulePlace::Embryonic:
            return "embryonic";
        case RulePlace::Active:
            return "active";
        case RulePlace::Both:
            return "both";
        case RulePlace::Discarded:
            break;
    }
    return "discarded";
}

const RuleRow* RuleTable::Find(std::string_view body) const {
    const auto found = index_.find(std::string(body));
    return found == index_.end() ? nullptr : &rows_[found->second];
}

// The reference is good only until the next new row, since push_back may move the rows.
RuleRow& RuleTable::Row(std::string_view body) {
    const auto [at, added] = index_.try_emplace(std::string(body), rows_.size());
    if (added) {
        RuleRow row;
        row.body = std::string(body);
        // presses_ counts finished presses, so an event before the first PressDone gets 1.
        row.firstPress = presses_ + 1;
        rows_.push_back(std::move(row));
    }
    return rows_[at->second];
}

void RuleTable::TakeLists(const RuleLinesNow& lines) {
    // Cleared first, so that a rule gone from the lists does not keep its old place.
    for (RuleRow& row : rows_) {
        row.embryonicLines = row.activeLines = 0;
        row.embryonicCounters.reset();
        row.activeCounters.reset();
    }
    for (const RuleLineNow& line : lines) {
        const auto found = index_.find(line.body);
        if (found == index_.end()) continue;
        RuleRow& row = rows_[found->second];
        const bool active = line.list == RuleListKind::Active;
        int& count = active ? row.activeLines : row.embryonicLines;
        std::optional<Counters>& counters = active ? row.activeCounters : row.embryonicCounters;
        // Only the first line of a body in a list supplies counters; later duplicates just raise
        // the count.
        if (count++ == 0 && line.hasCounters) counters = Counters{line.first, line.second};
    }
}

void RuleTable::RunReset() {
    rows_.clear();
    index_.clear();
    presses_ = 0;
    // Not reset with the rest, so a reader can tell a restarted table from a grown one.
    ++generation_;
}

void RuleTable::RuleCounted(std::string_view body, RuleListKind, bool agreed) {
    RuleRow& row = Row(body);
    ++(agreed ? row.agreements : row.contradictions);
}

void RuleTable::RuleCreated(std::string_view body) { ++Row(body).created; }
void RuleTable::RulePromoted(std::string_view body) { ++Row(body).promoted; }
void RuleTable::RuleDemoted(std::string_view body) { ++Row(body).demoted; }
void RuleTable::RuleDiscarded(std::string_view body, RuleListKind) { ++Row(body).discarded; }

}  // namespace zemri::metrics
