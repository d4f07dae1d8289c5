#pragma once
// The window's own texts, as Windows-1252 bytes (the core's text). The labels
// of the settings are with the settings.
#include "settings/setting_labels.h"

namespace zemri::captions {

// PARA APAGAR TODAS AS TELAS, CLIQUE COM O BOTÃO DIREITO DO MOUSE
inline constexpr const char* kHint =
    "PARA APAGAR TODAS AS TELAS, CLIQUE COM O BOT\xC3O DIREITO DO MOUSE";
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
inline constexpr const char* kMenuOptions =
    "Op\xE7\xF5"
    "es";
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
// [J] ATIV para exclusão::
inline constexpr const char* kLabelUnused = "[J] ATIV para exclus\xE3o::";

// Executar
inline constexpr const char* kExecute = "Executar";
// Carregar arquivo de eventos
inline constexpr const char* kDialogLoadEvents = "Carregar arquivo de eventos";
// Salvar eventos
inline constexpr const char* kDialogSaveEvents = "Salvar eventos";
// Salvar log (traçado)
inline constexpr const char* kDialogSaveTrace =
    "Salvar log (tra\xE7"
    "ado)";
// Salvar relatório final
inline constexpr const char* kDialogSaveReport = "Salvar relat\xF3rio final";
// Salvar gráfico
inline constexpr const char* kDialogSaveChart =
    "Salvar gr\xE1"
    "fico";
// Há eventos registrados que ainda não foram salvos. Salvar os eventos antes de fechar?
inline constexpr const char* kAskSaveBeforeClose =
    "H\xE1 eventos registrados que ainda n\xE3o foram salvos. "
    "Salvar os eventos antes de fechar?";

}  // namespace zemri::captions
