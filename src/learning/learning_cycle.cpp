// The execute press: a snapshot of the plant, reinforcement of the rules that
// cover it, and for a snapshot no rule covers, the event store, the learner's
// data file and, for each full batch, a learning run.
#include "learning/learning_cycle.h"

#include <cmath>
#include <cstdio>

#include "text/platform_error.h"

namespace zemri {

namespace {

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
PressOutcome Covered(RuleBase::RuleKind pass, int result) {
    if (pass == RuleBase::RuleKind::Active)
        return result == 1 ? PressOutcome::ActiveAgree : PressOutcome::ActiveContradict;
    return result == 1 ? PressOutcome::EmbryonicAgree : PressOutcome::EmbryonicContradict;
}

}  // namespace

void LearningCycle::exec(int) {
    // The learner's names file, rebuilt from the plant's captions.
    namesFile.Clear();
    namesFile.Add(ShownCaptions(plant_.Group(Plant::kActuator)) + ".");
    namesFile.Add("");
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g)
        namesFile.Add(plant_.Group(g).caption + ": " + ShownCaptions(plant_.Group(g)) + ".");
    // Written only when its bytes changed or the file is gone: at every press
    // the file holds what a whole rewrite would have left.
    namesFileOnDisk_.SaveWhenChanged(namesFile);

    // Six sensor values, then the actuator value: one C4.5 case.
    Text snapshot;
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g)
        snapshot += plant_.SelectedValue(g) + ", ";
    snapshot += plant_.SelectedValue(Plant::kActuator);

    const int active = rules_.RuleOkorNot(0);
    if (active != 0) return TellPressDone(Covered(RuleBase::RuleKind::Active, active));
    const int embryonic = rules_.RuleOkorNotEmb(0);
    if (embryonic != 0) return TellPressDone(Covered(RuleBase::RuleKind::Embryonic, embryonic));

    eventStore.Add(snapshot);
    rules_.Trace(snapshot + ";;");
    // Only the new line is appended while the store just grows.
    dataFileOnDisk_.SaveGrowing(eventStore);

    if (eventStore.Count() < TextToInt(settings_.Edit1)) return TellPressDone(PressOutcome::Stored);

    ++learningRuns;
    learnerLog.Clear();
    RunDosInMemo(kLearner, learnerLog);
    ruleGeneratorLog.Clear();
    RunDosInMemo(kRuleGenerator, ruleGeneratorLog);
    Rule();
    if (eventStore.Count() > 0 && TextToInt(settings_.Edit1) != 0) eventStore.Clear();
    rules_.W_Handler();
    rules_.J_Handler();
    TellPressDone(PressOutcome::Stored, true);
}

void LearningCycle::TellPressDone(PressOutcome outcome, bool learningRun) {
    PressSummary press;
    press.outcome = outcome;
    press.actuator = plant_.SelectedValue(Plant::kActuator);
    press.learningRun = learningRun;
    press.events = events_.entries.Count();
    press.embryonic = rules_.embryonic.Count();
    press.active = rules_.active.Count();
    observer_.PressDone(press);
}

void LearningCycle::RunDosInMemo(const Text& commandLine, TextList& view) {
    beforeProgram_();
    const Text program = ProgramName(commandLine);
    ProgramLimits limits;
    limits.timeLimitSeconds = programTimeLimitSeconds;
    if (waiting_)
        limits.waiting = [this, &program](double elapsed) { return waiting_(program, elapsed); };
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
                            SecondsText(programTimeLimitSeconds) + " s");
    if (run.outcome == ProgramRun::Outcome::Stopped) throw PlatformError(program + " was stopped");
}

}  // namespace zemri
