/*
 * Plays an operator against a plant model and emits the resulting clicks as event lines. A local
 * selection vector tracks the sensor values as random clicks change them, and Decide reads it at
 * each press to choose the actuator value. All randomness comes from one seeded source, so the
 * order of the draws is part of the result: adding, dropping or moving a draw changes the output
 * for a given seed.
 */
#include "simulate/operator_run.h"

#include "plant/plant.h"
#include "simulate/random_source.h"

namespace zemri::simulate {

bool OperatorRun(const OperatorPlan& plan, const Policy& policy, const Policy* then,
                 const std::function<bool(const std::string&)>& line) {
    const Plant plant;
    // Indexed by plant group. Only the sensor entries are updated below; the actuator's entry
    // keeps its starting value, which Decide does not need.
    std::vector<int> selection(static_cast<size_t>(plant.GroupCount()));
    for (int g = 0; g < plant.GroupCount(); ++g)
        selection[static_cast<size_t>(g)] = plant.SelectedIndex(g);
    const auto& actuator = plant.Group(Plant::kActuator);
    const int sensors = Plant::kLastSensor - Plant::kFirstSensor + 1;
    const int actions = static_cast<int>(actuator.values.size());

    RandomSource random(plan.seed);
    if (!line(actuator.caption + ";" + plant.SelectedValue(Plant::kActuator))) return false;
    for (int press = 1; press <= plan.presses; ++press) {
        const int clicks = random.Between(plan.clicksMin, plan.clicksMax);
        for (int c = 0; c < clicks; ++c) {
            const int g = Plant::kFirstSensor + random.Below(sensors);
            const auto& group = plant.Group(g);
            const int count = static_cast<int>(group.values.size());
            // Draws from one value fewer and steps over the selected one. With 3 values and index
            // 1 selected, a draw of 0 stays 0 and a draw of 1 becomes 2. This needs at least two
            // values per sensor, since Below takes n > 0.
            int v = random.Below(count - 1);
            if (v >= selection[static_cast<size_t>(g)]) ++v;  // any value but the selected one
            selection[static_cast<size_t>(g)] = v;
            if (!line(group.caption + ";" + group.values[static_cast<size_t>(v)].caption))
                return false;
        }
        // The switch includes the press named: with driftAt 100, press 99 follows the first policy
        // and press 100 the second.
        const Policy& now = then && plan.driftAt > 0 && press >= plan.driftAt ? *then : policy;
        int action = Decide(now, selection);
        if (plan.handsOffFrom == 0 || press < plan.handsOffFrom) {
            // Chance uses up a draw even when noise is 0, whereas a hands-off press makes no draw
            // here. The wrong value skips the right one in the same way as the sensor draw above.
            if (random.Chance(plan.noise)) {
                int wrong = random.Below(actions - 1);
                if (wrong >= action) ++wrong;
                action = wrong;
            }
            if (!line(actuator.caption + ";" +
                      actuator.values[static_cast<size_t>(action)].caption))
                return false;
        }
        if (!line(actuator.caption + ";Ex")) return false;
    }
    return true;
}

std::vector<std::string> OperatorRun(const OperatorPlan& plan, const Policy& policy,
                                     const Policy* then) {
    std::vector<std::string> lines;
    // This callback never refuses a line, so the result of the streaming overload can be ignored.
    OperatorRun(plan, policy, then, [&lines](const std::string& text) {
        lines.push_back(text);
        return true;
    });
    return lines;
}

std::string EventFileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace zemri::simulate
