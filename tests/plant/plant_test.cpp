// The plant's selection and the event sequence, on their own.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "plant/event_sequence.h"
#include "plant/plant.h"

namespace zemri {
namespace {

// Random selections against a plain model: one selected index per group.
TEST(Plant, SelectionFollowsAModel) {
    Plant plant;
    // A new plant has the value at index 1 selected in every group except the actuator, which
    // starts at index 0.
    std::vector<int> model(static_cast<size_t>(plant.GroupCount()), 1);
    model[Plant::kActuator] = 0;
    std::mt19937 random(7);
    for (int step = 0; step < 2000; ++step) {
        const int g = static_cast<int>(random() % model.size());
        const int v = static_cast<int>(random() % plant.Group(g).values.size());
        // Must be read before the model is updated. Select has to return false when the value was
        // already selected.
        const bool changed = model[static_cast<size_t>(g)] != v;
        model[static_cast<size_t>(g)] = v;
        ASSERT_EQ(plant.Select(g, v), changed) << step;
        // All groups are checked after each step, so a selection that disturbed another group
        // would be seen.
        for (int h = 0; h < plant.GroupCount(); ++h) {
            const int want = model[static_cast<size_t>(h)];
            ASSERT_EQ(plant.SelectedIndex(h), want) << step;
            ASSERT_EQ(plant.SelectedValue(h),
                      plant.Group(h).values[static_cast<size_t>(want)].caption);
            // Exactly one value per group may report itself as selected.
            for (int w = 0; w < static_cast<int>(plant.Group(h).values.size()); ++w)
                ASSERT_EQ(plant.IsSelected(h, w), w == want) << step;
        }
    }
}

TEST(Plant, FindsGroupsOnlyWithinTheirRange) {
    const Plant plant;
    EXPECT_EQ(plant.FindGroup("Atuador"), Plant::kActuator);
    // The second argument is the first group searched, so the actuator is not found when the
    // search begins at the sensors.
    EXPECT_EQ(plant.FindGroup("Atuador", Plant::kFirstSensor), -1);
    EXPECT_EQ(plant.FindGroup("Sensor_6", Plant::kFirstSensor), Plant::kLastSensor);
    EXPECT_EQ(plant.FindGroup(""), -1);
    EXPECT_EQ(plant.FindValue(Plant::kActuator, "A_"), 0);
    // Captions must match whole: "A" is only the beginning of "A_".
    EXPECT_EQ(plant.FindValue(Plant::kActuator, "A"), -1);
}

TEST(EventSequence, RecordsEachEventAndCountsThem) {
    EventSequence events;
    events.Record("Sensor_1", "A");
    events.Record("Atuador", "Ex");
    EXPECT_EQ(events.entries.Lines(), (std::vector<std::string>{"Sensor_1, A", "Atuador, Ex"}));
    EXPECT_EQ(events.status, "Eventos = 2");
    // The list and the status text are separate, so the test sets the count itself after emptying
    // the list.
    events.entries.Clear();
    events.SetStatusEvents(0);
    EXPECT_EQ(events.status, "Eventos = 0");
}

}  // namespace
}  // namespace zemri
