#pragma once
// TForm1, the main window's logic: every component the operations touch, under
// its component name, and every operation of the system. It knows no window
// toolkit; a FormHost shows its dialogs and messages, and a display (the Qt
// window) draws its state.
//
// It composes the subsystems and keeps each of their lists, counters and
// operations under its component or operation name, as a reference or a
// one-line forwarder:
//   plant/     the plant's value groups; the event sequence
//   settings/  the options panel's fields and switches
//   rules/     the rule base: rule lists, reinforcement, actuation, aging
//   learning/  the learning cycle: execute press, learning run, rule reader
//   files/     reading and cutting event file lines
//   events/    the observers of the run, attached here and told through one
//              fan-out that the rule base and the learning cycle are given
//   form/      click reactions, clear screens, the load and save commands, the
//              trace log, the final report, start-up, popup commands, panels
#include <string>
#include <utility>

#include "events/run_observer.h"
#include "events/run_observer_fan_out.h"
#include "form/form_host.h"
#include "learning/learning_cycle.h"
#include "learning/program_launcher.h"
#include "plant/event_sequence.h"
#include "plant/plant.h"
#include "rules/rule_base.h"
#include "settings/settings.h"
#include "text/text.h"
#include "text/text_list.h"

namespace zemri {

class EventFileReader;

class TForm1 {
    // Every observer attached to the run; the subsystems tell this one. It is
    // built before them.
    RunObserverFanOut observers_;

public:
    static constexpr const char* kTitle = "Zemri+";
    static constexpr const char* kCaption = "Plorvenda - Zemri+   v3.7";

    // Builds the window's state as at program start. programDir is the folder
    // of the running executable, where the learner programs are looked for
    // first.
    explicit TForm1(FormHost& host, std::string programDir = {});
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // ---- subsystems -------------------------------------------------------
    Plant plant;
    Settings settings;
    EventSequence events;
    TextList Memo10;  // trace list: trace lines, the report and the event file while written
    RuleBase rules{plant, settings, Memo10, observers_};
    LearningCycle learning;

    // ---- components -------------------------------------------------------
    TextList& ListBox1 = events.entries;          // event sequence
    TextList& Memo1 = learning.ruleGeneratorLog;  // what the rule generator printed
    TextList& Memo2 = rules.active;               // active rules
    TextList& Memo3 = learning.eventStore;        // snapshots no rule covered yet
    TextList& Memo4 = learning.namesFile;         // the learner's names file
    TextList& Memo5 = learning.learnerLog;        // what the learner printed
    TextList Memo6;                               // discarded events
    TextList& Memo7 = rules.embryonic;            // embryonic rules
    TextList& Memo8 = rules.discardedEmbryonic;   // discarded embryonic rules
    TextList& Memo9 = rules.discardedActive;      // demoted active rules
    TextList Memo11;                              // report panel: the totals

    Text& StatusBar1 = events.status;  // "Eventos = N"

    // Actuator pictures: Image3 red ("A_"), Image1 yellow ("B_"), Image2 green ("C_").
    bool Image1Visible = false;
    bool Image2Visible = false;
    bool Image3Visible = true;

    bool Panel1Visible = false;  // options panel
    bool Panel2Visible = false;  // file panel; event recording pauses while shown
    bool Panel3Visible = false;  // report panel

    // Settings, as typed: Y Z Q T K J W, then R.1 and R.2.
    Text& Edit1 = settings.Edit1;          // [Y] snapshots in a batch
    Text& Edit2 = settings.Edit2;          // [Z] confirmations to promote
    Text& Edit3 = settings.Edit3;          // [Q] contradictions to discard an embryonic rule
    Text& Edit4 = settings.Edit4;          // [T] ceiling of agreements
    Text& Edit5 = settings.Edit5;          // [K] contradictions to demote an active rule
    Text& Edit6 = settings.Edit6;          // [J] agreements kept through aging
    Text& Edit7 = settings.Edit7;          // [W] confirmations kept through aging
    Text& MaskEdit1 = settings.MaskEdit1;  // [R.1] time before
    Text& MaskEdit2 = settings.MaskEdit2;  // [R.2] time after

    bool& CheckBox1 = settings.CheckBox1;  // "Log (TRAÇADO)": trace switch
    bool& CheckBox2 = settings.CheckBox2;  // report: active rules
    bool& CheckBox3 = settings.CheckBox3;  // report: event sequence
    bool& CheckBox4 = settings.CheckBox4;  // report: event store
    bool& CheckBox5 = settings.CheckBox5;  // report: embryonic rules
    bool& CheckBox6 = settings.CheckBox6;  // report on screen only
    bool& CheckBox7 = settings.CheckBox7;  // report after a replay

    Text SaveDialog1DefaultExt;

    // Set when a click is recorded in the event sequence, cleared when
    // "Salvar eventos" has written it and when the screens are cleared:
    // closing the window asks first whether to save these events.
    bool EventsUnsaved = false;

    // The time an outside program may run before it is ended, in seconds.
    double& ProgramTimeLimitSeconds = learning.programTimeLimitSeconds;

    int& EmbryonicCreated = rules.embryonicCreated;
    int& EmbryonicDiscarded = rules.embryonicDiscarded;
    int& ActiveCreated = rules.activeCreated;
    int& ActiveDiscarded = rules.activeDiscarded;

    const std::string& ProgramDir() const { return learning.ProgramDir(); }
    // The launcher of the outside programs; tests put a stand-in here.
    void SetProgramLauncher(ProgramLauncher& launcher) { learning.SetProgramLauncher(launcher); }
    FormHost& Host() { return host_; }

    // Whoever watches the run (the figures, the rule table, the window's
    // chart) is told its events as they happen, in the order of attaching.
    // An observer stays attached until removed and must outlive that.
    void AddRunObserver(RunObserver& observer) { observers_.Add(observer); }
    void RemoveRunObserver(RunObserver& observer) { observers_.Remove(observer); }

    // Runs one operator action to its end. A platform failure stops it and is
    // shown in the message box titled "Zemri+"; what was done before stays.
    // Returns false when the action failed.
    template <class Action>
    bool RunOperatorAction(Action&& action) {
        try {
            std::forward<Action>(action)();
            host_.ActionEnded();
            return true;
        } catch (const std::exception& failure) {
            host_.ActionEnded();
            ShowFailure(failure.what());
            return false;
        }
    }
    void ShowFailure(const std::string& failure);

    // ---- click reactions and event recording (form/) -------------------------
    // Selects value v of group g and runs its click reaction, only when the
    // selection changes. An operator click is exactly this; the automatic
    // actuation pass selects an actuator value with the setter Rule.
    void SelectValue(int g, int v, ActuatorSetter by = ActuatorSetter::Operator);
    const Text& SelectedValue(int g) const { return plant.SelectedValue(g); }
    // The click reaction of radio button n (1 to 24).
    void RadioButtonClick(int button);
    // The reactions under their component names.
    void RadioButton1Click() { RadioButtonClick(1); }
    void RadioButton2Click() { RadioButtonClick(2); }
    void RadioButton3Click() { RadioButtonClick(3); }
    void RadioButton4Click() { RadioButtonClick(4); }
    void RadioButton5Click() { RadioButtonClick(5); }
    void RadioButton6Click() { RadioButtonClick(6); }
    void RadioButton7Click() { RadioButtonClick(7); }
    void RadioButton8Click() { RadioButtonClick(8); }
    void RadioButton9Click() { RadioButtonClick(9); }
    void RadioButton10Click() { RadioButtonClick(10); }
    void RadioButton11Click() { RadioButtonClick(11); }
    void RadioButton12Click() { RadioButtonClick(12); }
    void RadioButton13Click() { RadioButtonClick(13); }
    void RadioButton14Click() { RadioButtonClick(14); }
    void RadioButton15Click() { RadioButtonClick(15); }
    void RadioButton16Click() { RadioButtonClick(16); }
    void RadioButton17Click() { RadioButtonClick(17); }
    void RadioButton18Click() { RadioButtonClick(18); }
    void RadioButton19Click() { RadioButtonClick(19); }
    void RadioButton20Click() { RadioButtonClick(20); }
    void RadioButton21Click() { RadioButtonClick(21); }
    void RadioButton22Click() { RadioButtonClick(22); }
    void RadioButton23Click() { RadioButtonClick(23); }
    void RadioButton24Click() { RadioButtonClick(24); }
    void Lista(const Text& group, const Text& value);
    void ZeraTelas();
    void ApagaTelas1Click() { ZeraTelas(); }

    // ---- rule base (rules/) -------------------------------------------------
    using RuleKind = RuleBase::RuleKind;
    static Text RuleText(const Text& line, RuleKind kind) { return RuleBase::RuleText(line, kind); }
    static std::pair<int, int> RuleCounters(const Text& line, RuleKind kind) {
        return RuleBase::RuleCounters(line, kind);
    }
    Text RuleAction(const Text& ruleText) const { return rules.RuleAction(ruleText); }
    bool exec_rule(const Text& attribute, const Text& value) const {
        return rules.exec_rule(attribute, value);
    }
    int RuleOkorNot(int mode) { return rules.RuleOkorNot(mode); }
    int RuleOkorNotEmb(int mode) { return rules.RuleOkorNotEmb(mode); }
    void RuleProcess();
    void W_Handler() { rules.W_Handler(); }
    void J_Handler() { rules.J_Handler(); }

    // ---- learning cycle (learning/) ---------------------------------------
    void Button1Click();
    void ExecutaBotao() { exec(0); }
    void exec(int kind) { learning.exec(kind); }
    void RunDosInMemo(const Text& commandLine, TextList& view) {
        learning.RunDosInMemo(commandLine, view);
    }
    void Rule() { learning.Rule(); }

    // ---- load and save commands, trace log, report (form/) ------------------
    void Button4Click();
    void LeArquivo();
    void exec_rule_log(const Text& group, const Text& value);
    void Button5Click();
    // The save of "Salvar eventos": true when the event file was written,
    // false when the dialog was cancelled.
    bool SalvaEventos();
    void SalvaLog();
    void RelatorioFinal();

    // ---- popup menu and panel buttons (form/) -------------------------------
    void Oppoes1Click() { Panel1Visible = true; }
    void Log1Click() { Panel2Visible = true; }
    void RelatrioFinal1Click() { RelatorioFinal(); }
    void Button2Click() { Panel1Visible = false; }
    void Button3Click() { Panel2Visible = false; }
    void Button6Click();
    // Whether the window may close: with events recorded since the last
    // save, the operator chooses to save them first (the window closes only
    // when the file was written), to discard them, or to stay.
    bool FormCloseQuery();

private:
    void ShowActuatorPicture(int value);
    // The replay of LeArquivo on a file already open: empties the lists it
    // names, then runs every line.
    void ReplayOpenFile(EventFileReader& file, const std::string& name);
    // After a replayed event: throws PlatformError when the host says the
    // replay must stop.
    void StopReplayWhenAsked();
    void SetStatusEvents(int count) { events.SetStatusEvents(count); }

    FormHost& host_;
};

}  // namespace zemri
