#pragma once
// TForm1, the main window's logic: every component the operations touch, under
// its component name, and every operation of the system. It knows no window
// toolkit; a FormHost shows its dialogs and messages, and a display (the Qt
// window) draws its state.
//
// The operations are defined beside the subsystem they belong to:
//   plant/     selection, click reactions, event recording, clear screens
//   rules/     rule lines, reinforcement, automatic actuation, aging
//   learning/  execute press, learning run, outside programs, rule reader
//   files/     event file replay and saving, trace log, final report
//   form/      start-up, popup commands, panel buttons
#include <string>
#include <utility>
#include <vector>

#include "events/run_observer.h"
#include "form/form_host.h"
#include "learning/program_launcher.h"
#include "plant/plant.h"
#include "text/text.h"
#include "text/text_list.h"

namespace zemri {

class TForm1 {
public:
    static constexpr const char* kTitle = "Zemri+";
    static constexpr const char* kCaption = "Plorvenda - Zemri+   v3.7";

    // Builds the window's state as at program start. programDir is the folder
    // of the running executable, where the learner programs are looked for
    // first.
    explicit TForm1(FormHost& host, std::string programDir = {});
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // ---- components -------------------------------------------------------
    Plant plant;

    TextList ListBox1{TextList::Kind::List};  // event sequence
    TextList Memo1, Memo2, Memo3, Memo4, Memo5, Memo6, Memo7, Memo8, Memo9, Memo10, Memo11;

    Text StatusBar1;

    // Actuator pictures: Image3 red ("A_"), Image1 yellow ("B_"), Image2 green ("C_").
    bool Image1Visible = false;
    bool Image2Visible = false;
    bool Image3Visible = true;

    bool Panel1Visible = false;  // options panel
    bool Panel2Visible = false;  // file panel; event recording pauses while shown
    bool Panel3Visible = false;  // report panel

    // Settings, as typed: Y Z Q T K J W, then R.1 and R.2.
    Text Edit1 = "20", Edit2 = "5", Edit3 = "3", Edit4 = "20", Edit5 = "3", Edit6 = "2",
         Edit7 = "2";
    Text MaskEdit1 = "00:00:05", MaskEdit2 = "00:00:05";

    bool CheckBox1 = false;  // "Log (TRAÇADO)": trace switch
    bool CheckBox2 = false;  // report: active rules
    bool CheckBox3 = false;  // report: event sequence
    bool CheckBox4 = false;  // report: event store
    bool CheckBox5 = false;  // report: embryonic rules
    bool CheckBox6 = true;   // report on screen only
    bool CheckBox7 = true;   // report after a replay

    Text SaveDialog1DefaultExt;

    int EmbryonicCreated = 0;
    int EmbryonicDiscarded = 0;
    int ActiveCreated = 0;
    int ActiveDiscarded = 0;

    const std::string& ProgramDir() const { return programDir_; }
    // The launcher of the outside programs; tests put a stand-in here.
    void SetProgramLauncher(ProgramLauncher& launcher) { launcher_ = &launcher; }
    FormHost& Host() { return host_; }

    // Whoever watches the run (the figures, the rule table, the window's
    // chart) is told its events as they happen, in the order of attaching.
    // An observer stays attached until removed and must outlive that.
    void AddRunObserver(RunObserver& observer) { observers_.push_back(&observer); }
    void RemoveRunObserver(RunObserver& observer);

    // Runs one operator action to its end. A platform failure stops it and is
    // shown in the message box titled "Zemri+"; what was done before stays.
    // Returns false when the action failed.
    template <class Action>
    bool RunOperatorAction(Action&& action) {
        try {
            std::forward<Action>(action)();
            return true;
        } catch (const std::exception& failure) {
            ShowFailure(failure.what());
            return false;
        }
    }
    void ShowFailure(const std::string& failure);

    // ---- plant panel and event sequence (plant/) ---------------------------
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
    enum class RuleKind { Embryonic, Active };
    static Text RuleText(const Text& line, RuleKind kind);
    static std::pair<int, int> RuleCounters(const Text& line, RuleKind kind);
    Text RuleAction(const Text& ruleText) const;
    bool exec_rule(const Text& attribute, const Text& value) const;
    int RuleOkorNot(int mode);
    int RuleOkorNotEmb(int mode);
    void RuleProcess();
    void W_Handler();
    void J_Handler();

    // ---- learning cycle (learning/) ---------------------------------------
    void Button1Click();
    void ExecutaBotao();
    void exec(int kind);
    void RunDosInMemo(const Text& commandLine, TextList& view);
    void Rule();

    // ---- event files, trace log, report (files/) ----------------------------
    void Button4Click();
    void LeArquivo();
    void exec_rule_log(const Text& group, const Text& value);
    void Button5Click();
    void SalvaLog();
    void RelatorioFinal();

    // ---- popup menu and panel buttons (form/) -------------------------------
    void Oppoes1Click() { Panel1Visible = true; }
    void Log1Click() { Panel2Visible = true; }
    void RelatrioFinal1Click() { RelatorioFinal(); }
    void Button2Click() { Panel1Visible = false; }
    void Button3Click() { Panel2Visible = false; }
    void Button6Click();

private:
    void ShowActuatorPicture(int value);
    void SetStatusEvents(int count);
    void Trace(const Text& line) {
        if (CheckBox1) Memo10.Add(line);
    }
    // The moves of a rule between the lists, shared by reinforcement, aging
    // and the rule reader. record is the line for the discard list Memo9.
    void DemoteActiveRule(int position, const Text& ruleText, const Text& record);
    void PromoteEmbryonicRule(int position, const Text& ruleText);
    // Counts and appends a new embryonic rule "*" + body with ok 0 and nok 0.
    void AddNewEmbryonicRule(const Text& body);
    static Text BodyOf(const Text& ruleText) { return ruleText.empty() ? Text() : ruleText.substr(1); }
    // Tells every observer one event of the run.
    template <class... Params, class... Args>
    void Tell(void (RunObserver::*event)(Params...), const Args&... args) {
        for (RunObserver* observer : observers_) (observer->*event)(args...);
    }
    // Tells the end of an execute operation that did not fail.
    void TellPressDone(PressOutcome outcome, bool learningRun = false);

    FormHost& host_;
    std::string programDir_;
    ProgramLauncher* launcher_ = &SystemProgramLauncher();
    std::vector<RunObserver*> observers_;
};

}  // namespace zemri
