#pragma once
// The rule base: the active and the embryonic rules as editable text lists,
// the discard lists, the four rule counters, and every operation on them:
// reading a rule line, reinforcement, promotion and demotion, automatic
// actuation and aging. It judges rules against a plant and reads its limits
// from the settings at the moment of use; with the trace switch on, its moves
// are written to a trace list. It tells an observer of the run each rule it
// counts, promotes, demotes or discards.
#include <functional>
#include <utility>

#include "events/run_observer.h"
#include "plant/plant.h"
#include "settings/settings.h"
#include "text/text.h"
#include "text/text_list.h"

namespace zemri {

class RuleBase {
public:
    enum class RuleKind { Embryonic, Active };

    RuleBase(const Plant& plant, const Settings& settings, TextList& traceList,
             RunObserver& observer = NoRunObserver())
        : plant_(plant), settings_(settings), traceList_(traceList), observer_(observer) {}
    RuleBase(const RuleBase&) = delete;
    RuleBase& operator=(const RuleBase&) = delete;

    // One rule a line: " body, ativ N, exc M" ("*" instead of the blank for a
    // rule new since the last aging).
    TextList active;
    // One rule a line: " body, ok N, nok M", "*" for a new one.
    TextList embryonic;
    // Why each discarded embryonic rule went, one line each.
    TextList discardedEmbryonic;
    // Why each demoted active rule went, one line each.
    TextList discardedActive;

    int embryonicCreated = 0;
    int embryonicDiscarded = 0;
    int activeCreated = 0;
    int activeDiscarded = 0;

    // ---- rule lines (rule_line.cpp) -------------------------------------
    // The rule text of a line: everything before its first counter keyword,
    // less the ", " ahead of it.
    static Text RuleText(const Text& line, RuleKind kind);
    // The two counters of a line (ok and nok, or ativ and exc).
    static std::pair<int, int> RuleCounters(const Text& line, RuleKind kind);
    // The rule's actuator value when all its conditions hold, else empty.
    Text RuleAction(const Text& ruleText) const;
    // Whether sensor attribute shows value.
    bool exec_rule(const Text& attribute, const Text& value) const;

    // ---- reinforcement (reinforcement.cpp) --------------------------------
    // Holds every active (embryonic) rule against the plant; mode 0 counts and
    // moves, any other mode only judges. Returns the last verdict: 1 agreement,
    // 2 contradiction, 0 when no rule held.
    int RuleOkorNot(int mode);
    int RuleOkorNotEmb(int mode);

    // ---- automatic actuation (automatic_actuation.cpp) --------------------
    // Every holding active rule selects its actuator value through
    // selectActuator, in list order; then the active rules are reinforced.
    void RuleProcess(const std::function<void(int value)>& selectActuator);

    // ---- aging (aging.cpp) ------------------------------------------------
    void W_Handler();
    void J_Handler();

    // ---- moves between the lists (rule_moves.cpp) -------------------------
    // record is the line for the discard list of active rules.
    void DemoteActiveRule(int position, const Text& ruleText, const Text& record);
    void PromoteEmbryonicRule(int position, const Text& ruleText);
    // Counts and appends a new embryonic rule "*" + body with ok 0 and nok 0.
    void AddNewEmbryonicRule(const Text& body);

    // Empties the four counters.
    void ZeroCounters() {
        activeCreated = 0;
        embryonicCreated = 0;
        activeDiscarded = 0;
        embryonicDiscarded = 0;
    }

    // A line for the trace list, only with the trace switch on.
    void Trace(const Text& line) {
        if (settings_.CheckBox1) traceList_.Add(line);
    }

private:
    static Text BodyOf(const Text& ruleText) {
        return ruleText.empty() ? Text() : ruleText.substr(1);
    }

    const Plant& plant_;
    const Settings& settings_;
    TextList& traceList_;
    RunObserver& observer_;
};

}  // namespace zemri
