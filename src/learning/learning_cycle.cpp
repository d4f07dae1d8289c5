// The execute press: a snapshot of the plant, reinforcement of the rules that
// cover it, and for a snapshot no rule covers, the event store, the learner's
// data file and, for each full batch, a learning run.
#include "form/form1.h"

namespace zemri {

namespace {

constexpr const char* kNamesFile = "quarto.names";
constexpr const char* kDataFile = "quarto.data";
constexpr const char* kLearner = "c4.5.exe -f quarto";
constexpr const char* kRuleGenerator = "c4.5rules.exe -f quarto";

Text ShownCaptions(const ValueGroup& group) {
    Text joined;
    for (const PlantValue& value : group.values) {
        if (!value.shown) continue;
        if (!joined.empty()) joined += ", ";
        joined += value.caption;
    }
    return joined;
}

// How a press ends that a reinforcement pass covered with result code 1 or 2.
PressOutcome Covered(TForm1::RuleKind pass, int result) {
    if (pass == TForm1::RuleKind::Active)
        return result == 1 ? PressOutcome::ActiveAgree : PressOutcome::ActiveContradict;
    return result == 1 ? PressOutcome::EmbryonicAgree : PressOutcome::EmbryonicContradict;
}

}  // namespace

void TForm1::Button1Click() {
    Lista("Atuador", "Ex");
    ExecutaBotao();
}

void TForm1::ExecutaBotao() { exec(0); }

void TForm1::exec(int) {
    // The learner's names file, rebuilt from the plant's captions.
    Memo4.Clear();
    Memo4.Add(ShownCaptions(plant.Group(Plant::kActuator)) + ".");
    Memo4.Add("");
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g)
        Memo4.Add(plant.Group(g).caption + ": " + ShownCaptions(plant.Group(g)) + ".");
    Memo4.SaveToFile(kNamesFile);

    // Six sensor values, then the actuator value: one C4.5 case.
    Text snapshot;
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g)
        snapshot += SelectedValue(g) + ", ";
    snapshot += SelectedValue(Plant::kActuator);

    const int active = RuleOkorNot(0);
    if (active != 0) return TellPressDone(Covered(RuleKind::Active, active));
    const int embryonic = RuleOkorNotEmb(0);
    if (embryonic != 0) return TellPressDone(Covered(RuleKind::Embryonic, embryonic));

    Memo3.Add(snapshot);
    Trace(snapshot + ";;");
    Memo3.SaveToFile(kDataFile);

    if (Memo3.Count() < TextToInt(Edit1)) return TellPressDone(PressOutcome::Stored);

    Memo5.Clear();
    RunDosInMemo(kLearner, Memo5);
    Memo1.Clear();
    RunDosInMemo(kRuleGenerator, Memo1);
    Rule();
    if (Memo3.Count() > 0 && TextToInt(Edit1) != 0) Memo3.Clear();
    W_Handler();
    J_Handler();
    TellPressDone(PressOutcome::Stored, true);
}

void TForm1::RunDosInMemo(const Text& commandLine, TextList& view) {
    host_.ProcessMessages();
    const std::optional<std::string> output = launcher_->Run(commandLine, programDir_);
    if (!output) return;
    // NUL bytes are dropped; a line feed that ends a line without a carriage
    // return before it gets one, as the views break lines at CR LF.
    Text text;
    text.reserve(output->size() + output->size() / 16);
    for (const char c : *output) {
        if (c == '\0') continue;
        if (c == '\n' && (text.empty() || text.back() != '\r')) text += '\r';
        text += c;
    }
    view.AppendText(text);
}

}  // namespace zemri
