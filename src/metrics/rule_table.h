#pragma once
// Every rule seen in a run, one row per rule body: when it first appeared,
// how often it was created, promoted, demoted and discarded, its agreements
// and contradictions; and, as of the last look at the lists, where it is and
// its counters. A rule joins at its first event (a rule the operator typed:
// when a pass first counts it). Started afresh when the screens are cleared.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "events/rule_lines.h"
#include "events/run_observer.h"

namespace zemri::metrics {

enum class RulePlace { Embryonic, Active, Both, Discarded };

struct Counters {
    int first = 0;   // ok, or ativ
    int second = 0;  // nok, or exc
};

struct RuleRow {
    std::string body;
    int firstPress = 0;  // the press during which (or before which) it first appeared
    int created = 0, promoted = 0, demoted = 0, discarded = 0;
    int agreements = 0, contradictions = 0;
    // Now: lines with this body in each list, and the counters of the first.
    int embryonicLines = 0, activeLines = 0;
    std::optional<Counters> embryonicCounters, activeCounters;

    RulePlace Place() const;
};

// "embryonic", "active", "both", "discarded".
std::string_view PlaceName(RulePlace place);

class RuleTable : public RunObserver {
public:
    // In order of first appearance.
    const std::vector<RuleRow>& Rows() const { return rows_; }
    // The row of this body, or nullptr.
    const RuleRow* Find(std::string_view body) const;
    // Rises at every new start of the run.
    unsigned Generation() const { return generation_; }

    // Where every known rule is now and its counters, from the lists as they
    // are; a line whose body is not in the table adds no row.
    void TakeLists(const RuleLinesNow& lines);

    void RunReset() override;
    void RuleCounted(std::string_view body, RuleListKind list, bool agreed) override;
    void RuleCreated(std::string_view body) override;
    void RulePromoted(std::string_view body) override;
    void RuleDemoted(std::string_view body) override;
    void RuleDiscarded(std::string_view body, RuleListKind from) override;
    void PressDone(const PressSummary&) override { ++presses_; }

private:
    RuleRow& Row(std::string_view body);

    std::vector<RuleRow> rows_;
    std::unordered_map<std::string, size_t> index_;
    int presses_ = 0;
    unsigned generation_ = 0;
};

}  // namespace zemri::metrics
