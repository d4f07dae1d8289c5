#pragma once
// The operator's settings as the options panel holds them: every field as
// typed (a field that is not a number fails only when it is next used) and
// every switch. Each setting keeps the name of its component.
#include "text/text.h"

namespace zemri {

struct Settings {
    // Every setting at its default, as the setting tables give it.
    Settings();

    Text Edit1;      // [Y] snapshots in a batch before a learning run
    Text Edit2;      // [Z] confirmations before an embryonic rule is promoted
    Text Edit3;      // [Q] contradictions before an embryonic rule is discarded
    Text Edit4;      // [T] ceiling of an active rule's agreements
    Text Edit5;      // [K] contradictions before an active rule is demoted
    Text Edit6;      // [J] agreements an active rule keeps through aging
    Text Edit7;      // [W] confirmations an embryonic rule keeps through aging
    Text MaskEdit1;  // [R.1] time before (hh:mm:ss)
    Text MaskEdit2;  // [R.2] time after (hh:mm:ss)

    bool CheckBox1;  // "Log (TRAÇADO)": trace switch
    bool CheckBox2;  // report: active rules
    bool CheckBox3;  // report: event sequence
    bool CheckBox4;  // report: event store
    bool CheckBox5;  // report: embryonic rules
    bool CheckBox6;  // report on screen only
    bool CheckBox7;  // report after a replay
};

}  // namespace zemri
