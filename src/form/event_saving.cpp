// The save command of the file panel: the event sequence written as an event
// file, by way of the trace list.
#include "files/event_saving.h"
#include "form/captions.h"
#include "form/form1.h"

namespace zemri {

void TForm1::Button5Click() {
    SalvaEventos();
    Panel2Visible = false;
}

bool TForm1::SalvaEventos() {
    SaveDialog1DefaultExt = "csv";
    const std::optional<std::string> name =
        host_.SaveFileDialog({captions::kDialogSaveEvents, SaveDialog1DefaultExt});
    if (!name) return false;
    SaveEventFile(Memo10, ListBox1, *name);
    EventsUnsaved = false;
    return true;
}

}  // namespace zemri
