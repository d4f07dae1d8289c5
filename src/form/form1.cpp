// Start-up state of the main window, its message box and panel buttons.
#include "form/form1.h"

#include <algorithm>

#include "text/platform_error.h"

namespace zemri {

TForm1::TForm1(FormHost& host, std::string programDir)
    : host_(host), programDir_(std::move(programDir)) {
    // The first event is the actuator value selected at start, appended
    // directly, not through the recording operation.
    ListBox1.Add(plant.Group(Plant::kActuator).caption + ", " +
                 plant.SelectedValue(Plant::kActuator));
    SetStatusEvents(ListBox1.Count());
}

void TForm1::RemoveRunObserver(RunObserver& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer),
                     observers_.end());
}

void TForm1::TellPressDone(PressOutcome outcome, bool learningRun) {
    PressSummary press;
    press.outcome = outcome;
    press.actuator = SelectedValue(Plant::kActuator);
    press.learningRun = learningRun;
    press.events = ListBox1.Count();
    press.embryonic = Memo7.Count();
    press.active = Memo2.Count();
    Tell(&RunObserver::PressDone, press);
}

void TForm1::ShowFailure(const std::string& failure) {
    host_.ShowMessage(kTitle, MessageBoxText(failure));
}

void TForm1::Button6Click() {
    Panel3Visible = false;
    Memo11.Clear();
}

}  // namespace zemri
