// The execute press and the learning cycle.
#include "form/form1.h"

namespace zemri {

void TForm1::Button1Click() {
    Lista("Atuador", "Ex");
    ExecutaBotao();
}

void TForm1::ExecutaBotao() { exec(0); }

void TForm1::exec(int) {}

void TForm1::RunDosInMemo(const Text&, TextList&) {}

void TForm1::Rule() {}

}  // namespace zemri
