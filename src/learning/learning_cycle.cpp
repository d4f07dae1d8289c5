// The execute press: a snapshot of the plant, reinforcement of the rules that
// cover it, and for a snapshot no rule covers, the event store, the learner's
// data file and, for each full batch, a learning run.
#include <cmath>
#include <cstdio>

#include "form/form1.h"
#include "text/platform_error.h"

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

// The program's name as the command line gives it: its first word.
Text ProgramName(const Text& commandLine) {
    const size_t start = commandLine.find_first_not_of(' ');
    if (start == Text::npos) return Text();
    return commandLine.substr(start, commandLine.find(' ', start) - start);
}

// Whole seconds as an integer, a fraction as the shortest decimal that reads
// back the same.
Text SecondsText(double seconds) {
    if (seconds == std::floor(seconds) && std::fabs(seconds) < 1e9)
        return IntToText(static_cast<int>(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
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
    Memo4.SaveToFileInPlace(kNamesFile);

    // Six sensor values, then the actuator value: one C4.5 case.
    Text snapshot;
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g)
        snapshot += SelectedValue(g) + ", ";
    snapshot += SelectedValue(Plant::kActuator);

    if (RuleOkorNot(0) != 0) return;
    if (RuleOkorNotEmb(0) != 0) return;

    Memo3.Add(snapshot);
    Trace(snapshot + ";;");
    Memo3.SaveToFileInPlace(kDataFile);

    if (Memo3.Count() < TextToInt(Edit1)) return;

    Memo5.Clear();
    RunDosInMemo(kLearner, Memo5);
    Memo1.Clear();
    RunDosInMemo(kRuleGenerator, Memo1);
    Rule();
    if (Memo3.Count() > 0 && TextToInt(Edit1) != 0) Memo3.Clear();
    W_Handler();
    J_Handler();
}

void TForm1::RunDosInMemo(const Text& commandLine, TextList& view) {
    host_.ProcessMessages();
    const Text program = ProgramName(commandLine);
    ProgramLimits limits;
    limits.timeLimitSeconds = ProgramTimeLimitSeconds;
    limits.waiting = [this, &program](double elapsed) {
        return host_.ProgramWaiting(program, elapsed);
    };
    const ProgramRun run = launcher_->RunWithin(commandLine, programDir_, limits);
    if (run.outcome == ProgramRun::Outcome::NotStarted) return;
    if (run.outcome == ProgramRun::Outcome::TooMuchOutput)
        throw PlatformError(program + " printed more than " +
                            IntToText(static_cast<int>(limits.outputLimitBytes >> 20)) + " MiB");

    // What the program printed is shown, also when it had to be ended.
    // NUL bytes are dropped; a line feed that ends a line without a carriage
    // return before it gets one, as the views break lines at CR LF.
    const std::string& output = run.output;
    Text text;
    text.reserve(output.size() + output.size() / 16);
    for (const char c : output) {
        if (c == '\0') continue;
        if (c == '\n' && (text.empty() || text.back() != '\r')) text += '\r';
        text += c;
    }
    view.AppendText(text);

    if (run.outcome == ProgramRun::Outcome::TimedOut)
        throw PlatformError(program + " did not finish within " +
                            SecondsText(ProgramTimeLimitSeconds) + " s");
    if (run.outcome == ProgramRun::Outcome::Stopped) throw PlatformError(program + " was stopped");
}

}  // namespace zemri
