#pragma once
// What happens in a run, told to whoever watches it as it happens: the
// per-press figures and the rule table listen here. Depends on nothing, so
// every layer of the core may tell it. Every call comes after the change it
// tells of, except RuleCounted (see there); a watcher reads what it is given
// and changes nothing.
//
// A rule is named by its body: the rule line without its marker and its
// counters, for example "Sensor_1=A, A_" for "*Sensor_1=A, A_, ok 0, nok 0".
#include <string_view>

namespace zemri {

enum class RuleListKind { Embryonic, Active };

// Who changed the actuator's selection last: the automatic actuation pass, or
// an operator's click (live or replayed).
enum class ActuatorSetter { Operator, Rule };

// How an execute operation ended: the active pass (mode 0) returned 1 or 2,
// else the embryonic pass returned 1 or 2, else the snapshot was stored.
enum class PressOutcome {
    ActiveAgree,
    ActiveContradict,
    EmbryonicAgree,
    EmbryonicContradict,
    Stored
};

struct PressSummary {
    PressOutcome outcome = PressOutcome::Stored;
    std::string_view actuator;  // the snapshot's actuator value: "A_", "B_", "C_"
    bool learningRun = false;   // this press ran a learning run
    int events = 0;             // lines in the event sequence at the end of the press
    int embryonic = 0;          // lines in "Regras Embrionárias" at the end of the press
    int active = 0;             // lines in "Regras Ativas" at the end of the press
};

class RunObserver {
public:
    virtual ~RunObserver() = default;

    // The screens were cleared (ZeraTelas): a new run starts.
    virtual void RunReset() {}
    // The actuator's selection changed, by a rule or by the operator.
    virtual void ActuatorChanged(ActuatorSetter) {}
    // A reinforcement pass (mode 0) counted a rule as agreeing or
    // contradicting the snapshot or the actuator value (ok/nok, ativ/exc),
    // whether or not its counter could still move. Told as soon as the pass
    // has judged the rule, before its line changes: a promotion, demotion or
    // discard that the count causes is told next, with the rule still counted
    // in the list it was judged in.
    virtual void RuleCounted(std::string_view /*body*/, RuleListKind, bool /*agreed*/) {}
    // The rule reader added a new embryonic rule.
    virtual void RuleCreated(std::string_view /*body*/) {}
    // An embryonic rule became active.
    virtual void RulePromoted(std::string_view /*body*/) {}
    // An active rule went back to the embryonic rules.
    virtual void RuleDemoted(std::string_view /*body*/) {}
    // A rule left its list for good (contradicted too often, or aged out).
    virtual void RuleDiscarded(std::string_view /*body*/, RuleListKind /*from*/) {}
    // An execute operation (a press or a replayed "Ex") ended without failure.
    virtual void PressDone(const PressSummary&) {}
};

// An observer that is told everything and does nothing with it, for a
// subsystem that nobody watches.
inline RunObserver& NoRunObserver() {
    static RunObserver none;
    return none;
}

}  // namespace zemri
