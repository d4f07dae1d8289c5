// The load command of the file panel: open the chosen event file, clear the
// screens, replay the file line by line through the plant's click reactions,
// then save the trace log and run the final report as the switches say.
#include "files/event_replay.h"
#include "files/event_file_reader.h"
#include "form/captions.h"
#include "form/form1.h"
#include "text/platform_error.h"

namespace zemri {

// The file is asked for and opened before the screens are cleared, so a
// cancelled dialog or a file that cannot be opened keeps the whole session.
void TForm1::Button4Click() {
    if (const std::optional<std::string> name =
            host_.OpenFileDialog({captions::kDialogLoadEvents, "csv"})) {
        EventFileReader file(*name);
        ZeraTelas();
        ReplayOpenFile(file, *name);
    }
    Panel2Visible = false;
    if (CheckBox1) SalvaLog();
    if (CheckBox7) RelatorioFinal();
}

void TForm1::LeArquivo() {
    const std::optional<std::string> name =
        host_.OpenFileDialog({captions::kDialogLoadEvents, "csv"});
    if (!name) return;

    // The file is opened before anything is emptied, so a file that cannot be
    // opened leaves every list as it was.
    EventFileReader file(*name);
    ReplayOpenFile(file, *name);
}

void TForm1::ReplayOpenFile(EventFileReader& file, const std::string& name) {
    ListBox1.Clear();
    Memo2.Clear();
    Memo3.Clear();
    Memo6.Clear();
    Memo7.Clear();
    Memo8.Clear();
    Memo9.Clear();

    const auto react = [this](const Text& group, const Text& value) {
        exec_rule_log(group, value);
    };
    if (!host_.FollowsReplays()) {
        ReplayEventFile(file, events, react, [this](long long) {
            StopReplayWhenAsked();
            return true;
        });
        return;
    }
    ReplayProgress progress;
    progress.eventsTotal = EventFileReader::CountLines(name);
    const long long runsBefore = learning.learningRuns;
    ReplayEventFile(file, events, react, [&](long long read) {
        StopReplayWhenAsked();
        progress.eventsRead = read;
        progress.learningRuns = learning.learningRuns - runsBefore;
        return host_.ReplayGoesOn(progress);
    });
}

void TForm1::StopReplayWhenAsked() {
    if (host_.ReplayMustStop()) throw PlatformError("The replay was stopped");
}

// A replayed event does exactly what the operator's click on that value does:
// the value is selected and its reaction runs once, only when the selection
// changes. A replayed execute press runs the execute operation, whatever its
// group; recording is paused meanwhile, since the file panel is shown.
void TForm1::exec_rule_log(const Text& group, const Text& value) {
    if (value == "Ex") {
        ExecutaBotao();
        return;
    }
    const int g = plant.FindGroup(group);
    if (g < 0) return;
    const int v = plant.FindValue(g, value);
    if (v < 0) return;
    SelectValue(g, v);
}

}  // namespace zemri
