// Selection of plant values, their click reactions and the recording of events.
#include "form/form1.h"

namespace zemri {

void TForm1::SelectValue(int g, int v, ActuatorSetter by) {
    if (!plant.Select(g, v)) return;
    if (g == Plant::kActuator) observers_.ActuatorChanged(by);
    RadioButtonClick(plant.Group(g).values[static_cast<size_t>(v)].button);
}

void TForm1::ShowActuatorPicture(int value) {
    Image3Visible = value == 0;
    Image1Visible = value == 1;
    Image2Visible = value == 2;
}

void TForm1::RadioButtonClick(int button) {
    for (int g = 0; g < plant.GroupCount(); ++g) {
        const ValueGroup& group = plant.Group(g);
        for (size_t v = 0; v < group.values.size(); ++v) {
            if (group.values[v].button != button) continue;
            if (g == Plant::kActuator) {
                ShowActuatorPicture(static_cast<int>(v));
            } else {
                RuleProcess();
            }
            // Captions are read at the moment of the reaction.
            Lista(plant.Group(g).caption, plant.Group(g).values[v].caption);
            return;
        }
    }
}

// Every holding active rule selects its actuator value as a click on it would.
void TForm1::RuleProcess() {
    rules.RuleProcess([this](int value) {
        ShowActuatorPicture(value);
        SelectValue(Plant::kActuator, value, ActuatorSetter::Rule);
    });
}

void TForm1::Lista(const Text& group, const Text& value) {
    if (Panel2Visible) return;
    ListBox1.Add(group + ", " + value);
    EventsUnsaved = true;
    SetStatusEvents(ListBox1.Count());
}

void TForm1::ZeraTelas() {
    rules.ZeroCounters();
    ListBox1.Clear();
    Memo3.Clear();
    Memo7.Clear();
    Memo2.Clear();
    Memo10.Clear();
    Memo11.Clear();
    EventsUnsaved = false;  // nothing left to save
    SetStatusEvents(0);
    observers_.RunReset();
}

}  // namespace zemri
