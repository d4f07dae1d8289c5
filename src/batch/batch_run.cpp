/*
 * Drives the form through one replay without a window: options are applied, observers attached,
 * the load command pressed, and the results written afterwards. Failures do not cut the run short
 * here; they collect in the host's flag and in printed, and are turned into the exit status at the
 * end.
 */
#include "batch/batch_run.h"

#include "batch/batch_host.h"
#include "batch/state_dump.h"
#include "form/current_rule_lines.h"
#include "form/form1.h"
#include "metrics/figures_csv.h"
#include "metrics/press_figures.h"
#include "metrics/rule_table.h"
#include "metrics/rule_table_csv.h"
#include "settings/setting_table.h"
#include "text/cp1252.h"

namespace zemri::batch {

namespace {

// Touches only what an option names, so everything else keeps the form's own default. Both
// switches for the report file and the missing report are turned off, not on.
void ApplyOptions(const BatchOptions& options, TForm1& form) {
    for (const auto& [letter, text] : options.settings) {
        // The letters were checked against the same table when parsed.
        const SettingField* const setting = FindSettingField(letter.c_str());
        if (setting) form.settings.*setting->field = text;
    }
    if (options.trace) form.CheckBox1 = true;
    if (options.embryonic) form.CheckBox5 = true;
    if (options.active) form.CheckBox2 = true;
    if (options.events) form.CheckBox3 = true;
    if (options.store) form.CheckBox4 = true;
    if (options.reportFile) form.CheckBox6 = false;
    if (options.noReport) form.CheckBox7 = false;
    if (options.programTimeout) form.ProgramTimeLimitSeconds = *options.programTimeout;
}

}  // namespace

int RunBatch(const BatchOptions& options, const std::string& programFolder, std::ostream& out,
             std::ostream& errors, ProgramLauncher* launcher, std::function<int()> stopSignal) {
    // The host is declared before the form that uses it, so it is destroyed after it.
    BatchHost host(options, errors, std::move(stopSignal));
    TForm1 form(host, programFolder);
    if (launcher) form.SetProgramLauncher(*launcher);
    ApplyOptions(options, form);
    metrics::PressFigures figures;
    metrics::RuleTable rules;
    // The observers have to be attached before the load command runs, or they would miss the
    // replay.
    form.AddRunObserver(figures);
    form.AddRunObserver(rules);

    form.Log1Click();
    form.RunOperatorAction([&] { form.Button4Click(); });

    for (const Text& line : form.Memo11.Lines()) out << Cp1252ToUtf8(line) << '\n';
    // Buffered output may fail only when it is flushed, so the stream's state is read after this.
    out.flush();
    // A full device or a closed pipe: the report did not arrive.
    const bool printed = static_cast<bool>(out);
    if (!printed) errors << "Zemri+: Cannot write the standard output.\n" << std::flush;

    if (options.dumpDir) form.RunOperatorAction([&] { WriteStateDump(form, *options.dumpDir); });
    if (options.metricsFile)
        form.RunOperatorAction([&] { metrics::SaveFigures(figures.Rows(), *options.metricsFile); });
    if (options.rulesFile) {
        // The table takes in the rules standing in the form's lists after the replay, so this
        // comes before the save.
        rules.TakeLists(CurrentRuleLines(form));
        form.RunOperatorAction([&] { metrics::SaveRuleTable(rules, *options.rulesFile); });
    }
    // A stop outranks a failure: SIGINT, signal 2, gives 130 even if an error was reported as
    // well.
    if (const int signal = host.StoppedBy()) return 128 + signal;
    return host.Failed() || !printed ? 1 : 0;
}

}  // namespace zemri::batch
