/*
 * Turns a saved rule set into a decision for one case, and into text for the trace. Each condition
 * gets a probability from the user's answer, which the consultation asks for or returns from this
 * case's earlier questions. The probabilities are multiplied along a rule, and the first rule that
 * is strong enough ends the search, so the order of the rules matters and later ones may never
 * cause a question.
 */
#include "consultr/rule_consultant.h"

#include <cstdio>

namespace zemri::learner::consultr {

namespace {

std::string formatted(const char* format, double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

std::string describeCondition(const RuleCondition& c, const Names& names) {
    const Attribute& a = names.attributes[static_cast<std::size_t>(c.attribute)];
    std::string out = "\t" + a.name;
    switch (c.kind) {
        case NodeKind::Discrete:
            out += " = " + a.valueName(c.value);
            break;
        case NodeKind::Threshold:
            out += (c.above ? " > " : " <= ") + formatted("%g", c.cut);
            break;
        // The flags are indexed by value code from 1, so slot 0 is passed over. A set with a
        // single member reads as a plain equality, \" = B\", and a larger one as \" in {A, B}\".
        case NodeKind::Subset: {
            std::vector<ValueNo> values;
            for (std::size_t v = 1; v < c.values.size(); ++v) {
                if (c.values[v]) values.push_back(static_cast<ValueNo>(v));
            }
            if (values.size() == 1) {
                out += " = " + a.valueName(values[0]);
                break;
            }
            out += " in {";
            for (std::size_t k = 0; k < values.size(); ++k) {
                out += (k ? ", " : "") + a.valueName(values[k]);
            }
            out += "}";
            break;
        }
        case NodeKind::Leaf:
            break;
    }
    return out;
}

}  // namespace

float thresholdProbability(float low, float high, float cut, bool above) {
    if (high <= cut) return above ? 0.0f : 1.0f;
    if (low > cut) return above ? 1.0f : 0.0f;
    return above ? (high - cut) / (high - low) : (cut - low) / (high - low);
}

std::string formatSavedRules(const SavedRuleSet& rules, const Names& names) {
    std::string out;
    for (std::size_t r = 0; r < rules.rules.size(); ++r) {
        const SavedRule& rule = rules.rules[r];
        out += "\nRule " + std::to_string(r + 1) + ":\n";
        for (const RuleCondition& c : rule.conditions) {
            out += "    " + describeCondition(c, names) + "\n";
        }
        // The saved error is a fraction: 0.158 is shown as 84.2%.
        const float percent = 100 * (1 - rule.error);
        out += "\t->  class " + names.classes[static_cast<std::size_t>(rule.cls)] + "  [" +
               formatted("%.1f%%", static_cast<double>(percent)) + "]\n";
    }
    out += "\nDefault class: " + names.classes[static_cast<std::size_t>(rules.defaultClass)] + "\n";
    return out;
}

float RuleConsultant::probability(const RuleCondition& c) {
    const dialogue::Answer& answer = consultation_.answer(c.attribute);
    // An unknown answer satisfies no condition, not even partly, so it rules out every rule that
    // tests the attribute.
    if (!answer.known) return 0;
    switch (c.kind) {
        case NodeKind::Discrete:
            return static_cast<std::size_t>(c.value) < answer.probability.size()
                       ? answer.probability[static_cast<std::size_t>(c.value)]
                       : 0.0f;
        case NodeKind::Subset: {
            float p = 0;
            // The values exclude one another, so their probabilities add up. Both sizes bound the
            // loop, since the two vectors need not be equally long.
            for (std::size_t v = 1; v < c.values.size() && v < answer.probability.size(); ++v) {
                if (c.values[v]) p += answer.probability[v];
            }
            return p;
        }
        case NodeKind::Threshold:
            return thresholdProbability(answer.low, answer.high, c.cut, c.above);
        case NodeKind::Leaf:
            break;
    }
    return 0;
}

void RuleConsultant::decide() {
    dialogue::Console& console = consultation_.console();
    for (const SavedRule& rule : rules_.rules) {
        float strength = 1;
        for (const RuleCondition& c : rule.conditions) {
            strength *= probability(c);
            // Factors are at most about 1, so a weak product will not recover: 0.6 * 0.8 = 0.48
            // drops the rule. Stopping here also spares the user the questions of its remaining
            // conditions.
            if (strength < 0.5f) {
                strength = 0;
                break;
            }
        }
        const float confidence = (1 - rule.error) * strength;
        if (confidence > 0.3f) {
            console.print("\nDecision:\n\t" + names_.classes[static_cast<std::size_t>(rule.cls)] +
                          formatted("  CF = %.2f", static_cast<double>(confidence)) + "\n");
            return;
        }
    }
    console.print("\nDecision:\n\t" +
                  names_.classes[static_cast<std::size_t>(rules_.defaultClass)] +
                  " (default class)\n");
}

}  // namespace zemri::learner::consultr
