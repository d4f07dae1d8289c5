// The final report command: the report built in the trace list; the totals go
// to the report panel, the whole text optionally to a file.
#include "files/final_report.h"
#include "form/captions.h"
#include "form/form1.h"

namespace zemri {

void TForm1::RelatorioFinal() {
    Memo10.Clear();

    BuildFinalReport({settings, EmbryonicCreated, EmbryonicDiscarded, ActiveCreated,
                      ActiveDiscarded, Memo7, Memo2, ListBox1, Memo3},
                     Memo10, Memo11);

    if (!CheckBox6) {
        SaveDialog1DefaultExt = "fim";
        const std::optional<std::string> name =
            host_.SaveFileDialog({captions::kDialogSaveReport, SaveDialog1DefaultExt});
        if (name) Memo10.SaveToFile(*name);
    }
    Panel3Visible = true;
    Memo10.Clear();
}

}  // namespace zemri
