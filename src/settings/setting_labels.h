#pragma once
// The texts of the settings' labels and switches, as Windows-1252 bytes.
namespace zemri::captions {

// [Y] Número máximo - eventos:
inline constexpr const char* kLabel1 = "[Y] N\xFAmero m\xE1ximo - eventos:";
// [Z] Valor máximo - OK:
inline constexpr const char* kLabel4 = "[Z] Valor m\xE1ximo - OK:";
// [Q] Valor máximo - NOK:
inline constexpr const char* kLabel9 = "[Q] Valor m\xE1ximo - NOK:";
// [T] Valor máximo - ATIV:
inline constexpr const char* kLabel6 = "[T] Valor m\xE1ximo - ATIV:";
// [K] Valor máximo - EXC:
inline constexpr const char* kLabel8 = "[K] Valor m\xE1ximo - EXC:";
// [J] ATIV limite para rebaixar:
inline constexpr const char* kLabel3 = "[J] ATIV limite para rebaixar:";
// [W] OK limite para excluir:
inline constexpr const char* kLabel7 = "[W] OK limite para excluir:";
// [R.1] Tempo anterior.:
inline constexpr const char* kLabel2 = "[R.1] Tempo anterior.:";
// [R.2] Tempo posterior:
inline constexpr const char* kLabel10 = "[R.2] Tempo posterior:";
// Log (TRAÇADO)
inline constexpr const char* kCheckBox1 =
    "Log (TRA\xC7"
    "ADO)";
// Regras Embrionárias
inline constexpr const char* kCheckBox5 = "Regras Embrion\xE1rias";
// Regras Ativas
inline constexpr const char* kCheckBox2 = "Regras Ativas";
// Seqüencia de Eventos
inline constexpr const char* kCheckBox3 =
    "Seq\xFC"
    "encia de Eventos";
// Eventos Finais
inline constexpr const char* kCheckBox4 = "Eventos Finais";
// Apenas em tela
inline constexpr const char* kCheckBox6 = "Apenas em tela";
// Automático após rodar
inline constexpr const char* kCheckBox7 = "Autom\xE1tico ap\xF3s rodar";

}  // namespace zemri::captions
