// Reading of the rule generator's output: every printed rule becomes a new
// embryonic rule, or confirms (and may promote) the embryonic rule it already is.
#include "learning/learning_cycle.h"

namespace zemri {

namespace {

constexpr const char* kCollectedPrefix = "Regra Embrion\xE1ria -> ";

// Positions count from 1, as SubStr does. A condition line of the rule
// generator, its "=" at position p:
//   "    \tSensor_1 = A"
// the attribute starts after the indent and ends one blank before "=", the
// value starts one blank after it.
constexpr int kConditionIndent = 5;  // four blanks and a tab
constexpr int kBlankAroundEquals = 1;
// The class line, "class" at position c and "[" at position b:
//   "\t->  class A_  [70.7%]"
// the value follows "class " and ends two blanks before "[".
constexpr int kClassWord = 6;  // "class "
constexpr int kBlanksBeforeConfidence = 2;
// A collected rule, ">" at position g: "Regra Embrionária -> Sensor_1=A, B_";
// the generated rule is all after ">", " Sensor_1=A, B_", and its body is
// that less the leading blank. An embryonic line "*Sensor_1=A, B_, ok 0, nok 0"
// holds the rule text before ", ok".
constexpr int kLeadingBlank = 1;
constexpr int kSeparator = 2;  // ", "

}  // namespace

void LearningCycle::Rule() {
    bool open = false;
    Text collected;

    // One generated rule, from the collected text: find it among the
    // embryonic rules, or add it as a new one.
    const auto processRule = [&] {
        const int g = PosOf(">", collected);
        const int n = static_cast<int>(collected.size());
        const Text generated = SubStr(collected, g + 1, n - g + 1);
        const Text body = SubStr(generated, kLeadingBlank + 1, static_cast<int>(generated.size()));
        const Text searched = generated + ", ok";

        bool found = false;
        const int count = rules_.embryonic.Count();
        for (int i = 0; i < count; ++i) {
            const Text line = rules_.embryonic.Get(i);
            if (PosOf(searched, line) == 0) continue;
            found = true;
            const int start = PosOf(">", line);
            const Text ruleText =
                SubStr(line, start + 1, PosOf("ok", line) - kSeparator - 1 - start);
            const auto [ok, nok] = RuleBase::RuleCounters(line, RuleBase::RuleKind::Embryonic);
            if (ruleText != generated) continue;
            const long long confirmed = ok + 1LL;
            if (TextToInt(settings_.Edit2) < confirmed) {
                rules_.PromoteEmbryonicRule(i, generated);
            } else {
                const Text updated =
                    generated + ", ok " + IntToText(confirmed) + ", nok " + IntToText(nok);
                rules_.embryonic.Replace(i, updated);
                rules_.Trace(";" + updated + ";");
            }
        }
        if (!found && rules_.RuleOkorNot(2) != 1) {
            rules_.AddNewEmbryonicRule(body);
            observer_.RuleCreated(body);
        }
    };

    const int lines = ruleGeneratorLog.Count();
    for (int i = 0; i < lines; ++i) {
        const Text& line = ruleGeneratorLog.Get(i);
        if (open && PosOf("=", line) != 0) {
            const int p = PosOf("=", line);
            const int n = static_cast<int>(line.size());
            const Text attribute =
                SubStr(line, kConditionIndent + 1, p - kConditionIndent - kBlankAroundEquals - 1);
            collected += attribute + "=" + SubStr(line, p + kBlankAroundEquals + 1, n - p) + ", ";
        }
        if (PosOf("Rule ", line) != 0 && PosOf("Error ", line) == 0) {
            open = true;
            collected = kCollectedPrefix;
        }
        if (open && PosOf("class ", line) != 0) {
            open = false;
            const int c = PosOf("class", line);
            const int b = PosOf("[", line);
            collected += SubStr(line, c + kClassWord, b - c - kClassWord - kBlanksBeforeConfidence);
            processRule();
            collected.clear();
        }
    }
}

}  // namespace zemri
