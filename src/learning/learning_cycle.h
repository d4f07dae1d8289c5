#pragma once
// The learning cycle: the execute press takes a snapshot of the plant; the
// rules that cover it are reinforced, and a snapshot that no rule covers goes
// to the event store and the learner's data file. Each full batch starts a
// learning run: the learner and its rule generator run as outside programs,
// and the rule reader turns every rule they print into an embryonic rule. It
// tells an observer of the run each rule it creates and the end of each press.
#include <functional>
#include <string>
#include <utility>

#include "events/run_observer.h"
#include "learning/program_launcher.h"
#include "learning/working_file.h"
#include "plant/event_sequence.h"
#include "plant/plant.h"
#include "rules/rule_base.h"
#include "settings/settings.h"
#include "text/text.h"
#include "text/text_list.h"

namespace zemri {

class LearningCycle {
public:
    // programDir is the folder where the learner programs are looked for
    // first; beforeProgram runs before each outside program starts (the
    // window repaints there). A press reports the length of events.
    LearningCycle(const Plant& plant, const EventSequence& events, RuleBase& rules,
                  const Settings& settings, std::string programDir,
                  std::function<void()> beforeProgram, RunObserver& observer = NoRunObserver())
        : plant_(plant),
          events_(events),
          rules_(rules),
          settings_(settings),
          programDir_(std::move(programDir)),
          beforeProgram_(std::move(beforeProgram)),
          observer_(observer) {}
    LearningCycle(const LearningCycle&) = delete;
    LearningCycle& operator=(const LearningCycle&) = delete;

    // What the rule generator printed in the last learning run.
    TextList ruleGeneratorLog;
    // The snapshots no rule covered since the last learning run, one C4.5
    // case a line; saved as the learner's data file.
    TextList eventStore;
    // The learner's names file, rebuilt from the plant's captions.
    TextList namesFile;
    // What the learner printed in the last learning run.
    TextList learnerLog;

    // The time an outside program may run before it is ended, in seconds.
    double programTimeLimitSeconds = 600;
    // Learning runs started so far.
    long long learningRuns = 0;

    // The learner's working files in the working folder.
    const WorkingFile& NamesFileOnDisk() const { return namesFileOnDisk_; }
    const WorkingFile& DataFileOnDisk() const { return dataFileOnDisk_; }

    const std::string& ProgramDir() const { return programDir_; }
    // The launcher of the outside programs; tests put a stand-in here.
    void SetProgramLauncher(ProgramLauncher& launcher) { launcher_ = &launcher; }
    // Asked about every 50 ms while an outside program runs, with its name and
    // the seconds since it started; returning false stops it.
    void SetProgramWaiting(std::function<bool(const Text& program, double elapsed)> waiting) {
        waiting_ = std::move(waiting);
    }

    // The execute operation on the current plant situation.
    void exec(int kind);
    // Runs commandLine as an outside program and appends its output to view.
    void RunDosInMemo(const Text& commandLine, TextList& view);
    // Reads the rule generator's output into the embryonic rules.
    void Rule();

private:
    // Tells the end of an execute operation that did not fail.
    void TellPressDone(PressOutcome outcome, bool learningRun = false);

    const Plant& plant_;
    const EventSequence& events_;
    RuleBase& rules_;
    const Settings& settings_;
    std::string programDir_;
    std::function<void()> beforeProgram_;
    std::function<bool(const Text& program, double elapsed)> waiting_;
    ProgramLauncher* launcher_ = &SystemProgramLauncher();
    RunObserver& observer_;
    WorkingFile namesFileOnDisk_{"quarto.names"};
    WorkingFile dataFileOnDisk_{"quarto.data"};
};

}  // namespace zemri
