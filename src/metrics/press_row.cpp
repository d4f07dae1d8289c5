/*
 * Translates outcomes and setters to the names used in the figures file and back. Outcomes go
 * through one table in both directions, so a name that is written can be read again.
 */
#include "metrics/press_row.h"

namespace zemri::metrics {

namespace {

struct OutcomeEntry {
    PressOutcome outcome;
    std::string_view name;
};

// A new outcome needs an entry here; without one OutcomeName calls it "stored" and ParseOutcome
// cannot return it.
constexpr OutcomeEntry kOutcomes[] = {
    {PressOutcome::ActiveAgree, "active-agree"},
    {PressOutcome::ActiveContradict, "active-contradict"},
    {PressOutcome::EmbryonicAgree, "embryonic-agree"},
    {PressOutcome::EmbryonicContradict, "embryonic-contradict"},
    {PressOutcome::Stored, "stored"},
};

}  // namespace

std::string_view OutcomeName(PressOutcome outcome) {
    for (const OutcomeEntry& entry : kOutcomes)
        if (entry.outcome == outcome) return entry.name;
    return "stored";
}

std::string_view SetterName(ActuatorSetter setter) {
    return setter == ActuatorSetter::Rule ? "rule" : "operator";
}

// The match is exact, including case, and outcome keeps its value when no name fits.
bool ParseOutcome(std::string_view name, PressOutcome& outcome) {
    for (const OutcomeEntry& entry : kOutcomes) {
        if (entry.name != name) continue;
        outcome = entry.outcome;
        return true;
    }
    return false;
}

// Like ParseOutcome, leaves setter untouched when it returns false.
bool ParseSetter(std::string_view name, ActuatorSetter& setter) {
    if (name == "rule") {
        setter = ActuatorSetter::Rule;
    } else if (name == "operator") {
        setter = ActuatorSetter::Operator;
    } else {
        return false;
    }
    return true;
}

}  // namespace zemri::metrics
