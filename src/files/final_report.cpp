// The final report: the limits in force, the rule totals and the chosen
// sections.
#include "files/final_report.h"

#include "settings/setting_labels.h"
#include "settings/setting_table.h"

namespace zemri {

namespace {

constexpr const char* kTotals = "TOTAIS:";
constexpr const char* kEmbryonicCreated = "REGRAS EMBRION\xC1RIAS CRIADAS = ";
constexpr const char* kEmbryonicDiscarded = "REGRAS EMBRION\xC1RIAS DESCARTADAS = ";
constexpr const char* kActiveCreated = "REGRAS ATIVAS CRIADAS = ";
constexpr const char* kActiveDiscarded = "REGRAS ATIVAS DESCARTADAS = ";
constexpr const char* kEmbryonicSection = "REGRAS EMBRION\xC1RIAS";
constexpr const char* kActiveSection = "REGRAS ATIVAS";
// Split in two because a hex escape takes every hex digit after it: joined, the E would be read as
// part of \xDC.
constexpr const char* kEventSequenceSection =
    "SEQ\xDC"
    "ENCIA DE EVENTOS";
// Only the start of a heading; the label and value of a setting complete it below.
constexpr const char* kEventStoreSection = "EVENTOS FINAIS, N\xC3O CONSIDERADOS, POIS ";

void AddLines(TextList& to, const TextList& from) {
    const int n = from.Count();
    for (int i = 0; i < n; ++i) to.Add(from.Get(i));
}

}  // namespace

// Neither list is cleared here, so lines already in them stay above the new ones.
void BuildFinalReport(const FinalReportSources& from, TextList& report, TextList& totals) {
    // The settings come in table order and go to report alone; those marked as time are left out.
    for (const SettingField& f : SettingFields())
        if (!f.time) report.Add(Text(f.label) + " = " + from.settings.*f.field);

    // One lambda fills both lists, so the totals read the same in each.
    const auto addTotals = [&from](TextList& to) {
        to.Add("");
        to.Add("");
        to.Add(kTotals);
        to.Add(kEmbryonicCreated + IntToText(from.embryonicCreated));
        to.Add(kEmbryonicDiscarded + IntToText(from.embryonicDiscarded));
        to.Add(kActiveCreated + IntToText(from.activeCreated));
        to.Add(kActiveDiscarded + IntToText(from.activeDiscarded));
    };
    addTotals(report);
    addTotals(totals);

    const auto heading = [&report](const Text& title) {
        report.Add("");
        report.Add("");
        report.Add(title);
    };
    // Each switch adds its section independently, but the order of the sections is fixed.
    if (from.settings.CheckBox5) {
        heading(kEmbryonicSection);
        AddLines(report, from.embryonic);
        report.Add("");
    }
    if (from.settings.CheckBox2) {
        heading(kActiveSection);
        AddLines(report, from.active);
        report.Add("");
    }
    // Unlike the other three sections, this one adds no blank line after its entries.
    if (from.settings.CheckBox3) {
        heading(kEventSequenceSection);
        AddLines(report, from.eventSequence);
    }
    if (from.settings.CheckBox4) {
        // The limit is quoted as its setting holds it: with "5" in Edit1 the heading ends in " =
        // 5".
        heading(kEventStoreSection + Text(captions::kLabel1) + " = " + from.settings.Edit1);
        AddLines(report, from.eventStore);
        report.Add("");
    }
}

}  // namespace zemri
