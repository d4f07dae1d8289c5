#pragma once
// The window's own texts, as Windows-1252 bytes (the core's text).
namespace zemri::captions {

// PARA APAGAR TODAS AS TELAS, CLIQUE COM O BOTÃO DIREITO DO MOUSE
inline constexpr const char* kHint = "PARA APAGAR TODAS AS TELAS, CLIQUE COM O BOT\xC3O DIREITO DO MOUSE";
// Eventos e regras
inline constexpr const char* kTab1 = "Eventos e regras";
// Log - Algoritmo c4.5
inline constexpr const char* kTab2 = "Log - Algoritmo c4.5";
// Log - c4.5 Rules
inline constexpr const char* kTab3 = "Log - c4.5 Rules";
// Arquivos  (File Stem)
inline constexpr const char* kTab4 = "Arquivos  (File Stem)";
// Descartados
inline constexpr const char* kTab5 = "Descartados";
// Evolução
inline constexpr const char* kTab6 = "Evolu\xE7\xE3o";
// Seqüência de Eventos
inline constexpr const char* kBoxEventSequence = "Seq\xFC\xEAncia de Eventos";
// Eventos
inline constexpr const char* kBoxEventStore = "Eventos";
// Regras Embrionárias
inline constexpr const char* kBoxEmbryonic = "Regras Embrion\xE1rias";
// Regras Ativas
inline constexpr const char* kBoxActive = "Regras Ativas";
// .nomes
inline constexpr const char* kBoxNames = ".nomes";
// Eventos Descartados
inline constexpr const char* kBoxDiscardedEvents = "Eventos Descartados";
// Regras Embrionárias Descartadas
inline constexpr const char* kBoxDiscardedEmbryonic = "Regras Embrion\xE1rias Descartadas";
// Regras Ativas Descartadas
inline constexpr const char* kBoxDiscardedActive = "Regras Ativas Descartadas";
// Relatório Final
inline constexpr const char* kBoxReport = "Relat\xF3rio Final";
// Apaga Telas
inline constexpr const char* kMenuClear = "Apaga Telas";
// Opções
inline constexpr const char* kMenuOptions = "Op\xE7\xF5" "es";
// Log
inline constexpr const char* kMenuLog = "Log";
// Relatório Final
inline constexpr const char* kMenuReport = "Relat\xF3rio Final";
// Ok
inline constexpr const char* kOk = "Ok";
// Carregar arquivo Excel
inline constexpr const char* kButtonLoad = "Carregar arquivo Excel";
// Salvar eventos
inline constexpr const char* kButtonSave = "Salvar eventos";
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
// [J] ATIV para exclusão::
inline constexpr const char* kLabelUnused = "[J] ATIV para exclus\xE3o::";
// Log (TRAÇADO)
inline constexpr const char* kCheckBox1 = "Log (TRA\xC7" "ADO)";
// Regras Embrionárias
inline constexpr const char* kCheckBox5 = "Regras Embrion\xE1rias";
// Regras Ativas
inline constexpr const char* kCheckBox2 = "Regras Ativas";
// Seqüencia de Eventos
inline constexpr const char* kCheckBox3 = "Seq\xFC" "encia de Eventos";
// Eventos Finais
inline constexpr const char* kCheckBox4 = "Eventos Finais";
// Apenas em tela
inline constexpr const char* kCheckBox6 = "Apenas em tela";
// Automático após rodar
inline constexpr const char* kCheckBox7 = "Autom\xE1tico ap\xF3s rodar";

}  // namespace zemri::captions
