// Reading of the rule generator's output: every printed rule becomes a new
// embryonic rule, or confirms (and may promote) the embryonic rule it already is.
#include "form/form1.h"

namespace zemri {

namespace {

constexpr const char* kCollectedPrefix = "Regra Embrion\xE1ria -> ";

}  // namespace

void TForm1::Rule() {
    bool open = false;
    Text collected;

    // One generated rule, from the collected text: find it among the
    // embryonic rules, or add it as a new one.
    const auto processRule = [&] {
        const int g = PosOf(">", collected);
        const int n = static_cast<int>(collected.size());
        const Text generated = SubStr(collected, g + 1, n - g + 1);
        const Text body = SubStr(generated, 2, static_cast<int>(generated.size()));
        const Text searched = generated + ", ok";

        bool found = false;
        const int count = Memo7.Count();
        for (int i = 0; i < count; ++i) {
            const Text line = Memo7.Get(i);
            if (PosOf(searched, line) == 0) continue;
            found = true;
            const int start = PosOf(">", line);
            const Text ruleText = SubStr(line, start + 1, PosOf("ok", line) - 3 - start);
            const auto [ok, nok] = RuleCounters(line, RuleKind::Embryonic);
            if (ruleText != generated) continue;
            const long long confirmed = ok + 1LL;
            if (TextToInt(Edit2) < confirmed) {
                PromoteEmbryonicRule(i, generated);
            } else {
                const Text updated = generated + ", ok " + IntToText(confirmed) + ", nok " +
                                     IntToText(nok);
                Memo7.Replace(i, updated);
                Trace(";" + updated + ";");
            }
        }
        if (!found && RuleOkorNot(2) != 1) {
            AddNewEmbryonicRule(body);
            Tell(&RunObserver::RuleCreated, body);
        }
    };

    const int lines = Memo1.Count();
    for (int i = 0; i < lines; ++i) {
        const Text& line = Memo1.Get(i);
        if (open && PosOf("=", line) != 0) {
            const int p = PosOf("=", line);
            const int n = static_cast<int>(line.size());
            collected += SubStr(line, 6, p - 7) + "=" + SubStr(line, p + 2, n - p) + ", ";
        }
        if (PosOf("Rule ", line) != 0 && PosOf("Error ", line) == 0) {
            open = true;
            collected = kCollectedPrefix;
        }
        if (open && PosOf("class ", line) != 0) {
            open = false;
            const int c = PosOf("class", line);
            const int b = PosOf("[", line);
            collected += SubStr(line, c + 6, b - c - 8);
            processRule();
            collected.clear();
        }
    }
}

}  // namespace zemri
