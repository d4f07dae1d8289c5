// Event file replay and saving, trace log and final report.
#include "form/form1.h"

namespace zemri {

void TForm1::Button4Click() {}
void TForm1::LeArquivo() {}
void TForm1::exec_rule_log(const Text&, const Text&) {}
void TForm1::Button5Click() { Panel2Visible = false; }
void TForm1::SalvaLog() {}
void TForm1::RelatorioFinal() {}

}  // namespace zemri
