// The trace log: the trace list written to a file of the operator's choice.
#include "form/captions.h"
#include "form/form1.h"

namespace zemri {

void TForm1::SalvaLog() {
    SaveDialog1DefaultExt = "log";
    const std::optional<std::string> name =
        host_.SaveFileDialog({captions::kDialogSaveTrace, SaveDialog1DefaultExt});
    if (!name) return;
    Memo10.SaveToFile(*name);
}

}  // namespace zemri
