#include "sweep/policy_recovery.h"

#include <vector>

#include "form/form1.h"

namespace zemri::sweep {

namespace {

// The window's logic with no window: dialogs are cancelled, messages dropped.
class QuietHost : public FormHost {
public:
    std::optional<std::string> OpenFileDialog(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> SaveFileDialog(const FileDialogRequest&) override {
        return std::nullopt;
    }
    void ShowMessage(const Text&, const Text&) override {}
};

// The actuator value the pass selects from the actuator value start, with
// the rules freshly in place (the pass's closing reinforcement may change
// them).
int ActuationFrom(TForm1& form, std::string_view rules, int start) {
    form.Memo2.Clear();
    form.SelectValue(Plant::kActuator, start);
    form.Memo2.SetText(rules);
    form.RunOperatorAction([&] { form.RuleProcess(); });
    return form.plant.SelectedIndex(Plant::kActuator);
}

}  // namespace

int SensorStateCount() {
    const Plant plant;
    int count = 1;
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g)
        count *= static_cast<int>(plant.Group(g).values.size());
    return count;
}

double PolicyRecovery(std::string_view activeRules, const simulate::Policy& policy) {
    QuietHost host;
    TForm1 form(host);
    form.Log1Click();  // the file panel is shown: nothing is recorded
    const int states = SensorStateCount();
    std::vector<int> selection(static_cast<size_t>(form.plant.GroupCount()), 0);
    int agree = 0;
    for (int state = 0; state < states; ++state) {
        int rest = state;
        form.Memo2.Clear();  // no rule acts while the sensors are set
        for (int g = Plant::kLastSensor; g >= Plant::kFirstSensor; --g) {
            const int count = static_cast<int>(form.plant.Group(g).values.size());
            selection[static_cast<size_t>(g)] = rest % count;
            rest /= count;
            form.SelectValue(g, selection[static_cast<size_t>(g)]);
        }
        // The pass does not read the actuator, so a value it selects is the
        // same from every start; a state where no rule holds keeps the start.
        const int fromFirst = ActuationFrom(form, activeRules, 0);
        const int fromSecond = ActuationFrom(form, activeRules, 1);
        if (fromFirst == fromSecond && fromFirst == simulate::Decide(policy, selection)) ++agree;
    }
    return static_cast<double>(agree) / states;
}

}  // namespace zemri::sweep
