// Start-up state of the main window, its message box and panel buttons.
#include "form/form1.h"

#include "form/captions.h"

#include "text/platform_error.h"

namespace zemri {

TForm1::TForm1(FormHost& host, std::string programDir)
    : learning(
          plant, events, rules, settings, std::move(programDir),
          [this] { host_.ProcessMessages(); }, observers_),
      host_(host) {
    // The first event is the actuator value selected at start, appended
    // directly, not through the recording operation.
    ListBox1.Add(plant.Group(Plant::kActuator).caption + ", " +
                 plant.SelectedValue(Plant::kActuator));
    SetStatusEvents(ListBox1.Count());
    learning.SetProgramWaiting([this](const Text& program, double elapsed) {
        return host_.ProgramWaiting(program, elapsed);
    });
}

void TForm1::Button1Click() {
    Lista("Atuador", "Ex");
    ExecutaBotao();
}

void TForm1::ShowFailure(const std::string& failure) {
    host_.ShowMessage(kTitle, MessageBoxText(failure));
}

bool TForm1::FormCloseQuery() {
    if (!EventsUnsaved) return true;
    switch (host_.AskBeforeClose(kTitle, captions::kAskSaveBeforeClose)) {
        case CloseAnswer::Save:
            return SalvaEventos();
        case CloseAnswer::Discard:
            return true;
        case CloseAnswer::Cancel:
            break;
    }
    return false;
}

void TForm1::Button6Click() {
    Panel3Visible = false;
    Memo11.Clear();
}

}  // namespace zemri
