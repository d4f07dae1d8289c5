// The final report: the limits in force, the rule totals and the chosen
// sections, built in the trace list; the totals go to the report panel, the
// whole text optionally to a file.
#include "form/captions.h"
#include "form/form1.h"

namespace zemri {

namespace {

constexpr const char* kTotals = "TOTAIS:";
constexpr const char* kEmbryonicCreated = "REGRAS EMBRION\xC1RIAS CRIADAS = ";
constexpr const char* kEmbryonicDiscarded = "REGRAS EMBRION\xC1RIAS DESCARTADAS = ";
constexpr const char* kActiveCreated = "REGRAS ATIVAS CRIADAS = ";
constexpr const char* kActiveDiscarded = "REGRAS ATIVAS DESCARTADAS = ";
constexpr const char* kEmbryonicSection = "REGRAS EMBRION\xC1RIAS";
constexpr const char* kActiveSection = "REGRAS ATIVAS";
constexpr const char* kEventSequenceSection = "SEQ\xDC" "ENCIA DE EVENTOS";
constexpr const char* kEventStoreSection = "EVENTOS FINAIS, N\xC3O CONSIDERADOS, POIS ";

void AddLines(TextList& to, const TextList& from) {
    const int n = from.Count();
    for (int i = 0; i < n; ++i) to.Add(from.Get(i));
}

}  // namespace

void TForm1::RelatorioFinal() {
    Memo10.Clear();

    const std::pair<const char*, const Text*> settings[] = {
        {captions::kLabel6, &Edit4}, {captions::kLabel8, &Edit5}, {captions::kLabel4, &Edit2},
        {captions::kLabel9, &Edit3}, {captions::kLabel1, &Edit1}, {captions::kLabel3, &Edit6},
        {captions::kLabel7, &Edit7},
    };
    for (const auto& [label, field] : settings) Memo10.Add(Text(label) + " = " + *field);

    const auto addTotals = [this](TextList& to) {
        to.Add("");
        to.Add("");
        to.Add(kTotals);
        to.Add(kEmbryonicCreated + IntToText(EmbryonicCreated));
        to.Add(kEmbryonicDiscarded + IntToText(EmbryonicDiscarded));
        to.Add(kActiveCreated + IntToText(ActiveCreated));
        to.Add(kActiveDiscarded + IntToText(ActiveDiscarded));
    };
    addTotals(Memo10);
    addTotals(Memo11);

    const auto heading = [this](const Text& title) {
        Memo10.Add("");
        Memo10.Add("");
        Memo10.Add(title);
    };
    if (CheckBox5) {
        heading(kEmbryonicSection);
        AddLines(Memo10, Memo7);
        Memo10.Add("");
    }
    if (CheckBox2) {
        heading(kActiveSection);
        AddLines(Memo10, Memo2);
        Memo10.Add("");
    }
    if (CheckBox3) {
        heading(kEventSequenceSection);
        AddLines(Memo10, ListBox1);
    }
    if (CheckBox4) {
        heading(kEventStoreSection + Text(captions::kLabel1) + " = " + Edit1);
        AddLines(Memo10, Memo3);
        Memo10.Add("");
    }

    if (!CheckBox6) {
        SaveDialog1DefaultExt = "fim";
        const std::optional<std::string> name =
            host_.SaveFileDialog({captions::kDialogSaveReport, SaveDialog1DefaultExt});
        if (name) Memo10.SaveToFile(*name);
    }
    Panel3Visible = true;
    Memo10.Clear();
}

}  // namespace zemri
