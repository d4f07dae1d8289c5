// The save command of the file panel: the event sequence written as an event
// file, by way of the trace list.
#include "files/event_saving.h"
#include "form/form1.h"

namespace zemri {

void TForm1::Button5Click() {
    SaveDialog1DefaultExt = "csv";
    const std::optional<std::string> name = host_.SaveFileDialog(SaveDialog1DefaultExt);
    if (name) SaveEventFile(Memo10, ListBox1, *name);
    Panel2Visible = false;
}

}  // namespace zemri
