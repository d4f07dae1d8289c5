// The simulated operator: the file's shape, the policy followed at each press,
// the noise share within its binomial bounds, hands off, drift, the seed.
#include "simulate/operator_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "plant/plant.h"
#include "simulate/policy.h"

namespace zemri::simulate {
namespace {

// Runs OperatorRun with different plans and checks the event lines it returns by replaying them.
// Presses folds the lines back into one record for each press, keeping its own copy of the sensor
// values, and Wanted asks Decide what a policy gives for that copy, so a test can compare the
// actuator value clicked with the one the rules call for. The tests look at click counts, the
// share of wrong actions, the presses where hands off and drift begin, and the effect of the seed.
const char* const kSensor1 = "Sensor_1=A -> A_\nSensor_1=B -> B_\nSensor_1=C -> C_\n-> A_\n";
const char* const kSensor2 = "Sensor_2=A -> C_\nSensor_2=C -> A_\n-> B_\n";

// One press as the file shows it: the sensors at the press, the actuator
// click before it (empty when hands off) and the sensor clicks before it.
struct Press {
    std::map<std::string, std::string> sensors;
    std::string actuator;
    int clicks = 0;
};

// Sensor values carry over from press to press, while current starts afresh after each one; clicks
// that no press follows are left out.
std::vector<Press> Presses(const std::vector<std::string>& lines) {
    const Plant plant;
    std::map<std::string, std::string> sensors;
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g)
        sensors[plant.Group(g).caption] = plant.SelectedValue(g);
    std::vector<Press> presses;
    Press current;
    // The first line is the opening selection, Atuador;A_, and belongs to no press; read here, it
    // could pass for the first press's own actuator click.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string group = lines[i].substr(0, lines[i].find(';'));
        const std::string value = lines[i].substr(lines[i].find(';') + 1);
        // Tested before the group, because a press, Atuador;Ex, has the same group as an actuator
        // click.
        if (value == "Ex") {
            current.sensors = sensors;
            presses.push_back(current);
            current = Press{};
        } else if (group == "Atuador") {
            current.actuator = value;
        } else {
            EXPECT_NE(sensors[group], value) << "a click that changes nothing, line " << i;
            sensors[group] = value;
            ++current.clicks;
        }
    }
    return presses;
}

std::string Wanted(const Policy& policy, const std::map<std::string, std::string>& sensors) {
    const Plant plant;
    // Groups other than the sensors stay at index 0, so the answer rests on the recorded sensor
    // values alone.
    std::vector<int> selection(static_cast<size_t>(plant.GroupCount()), 0);
    for (int g = Plant::kFirstSensor; g <= Plant::kLastSensor; ++g)
        selection[static_cast<size_t>(g)] = plant.FindValue(g, sensors.at(plant.Group(g).caption));
    const int action = Decide(policy, selection);
    return plant.Group(Plant::kActuator).values[static_cast<size_t>(action)].caption;
}

TEST(OperatorRunTest, EveryPressFollowsThePolicyAfterItsSensorClicks) {
    const Policy policy = ParsePolicy(kSensor1);
    OperatorPlan plan;
    plan.presses = 300;
    const auto lines = OperatorRun(plan, policy);
    EXPECT_EQ(lines.front(), "Atuador;A_");
    const auto presses = Presses(lines);
    ASSERT_EQ(presses.size(), 300u);
    std::map<int, int> clicks;
    for (const Press& press : presses) {
        EXPECT_EQ(press.actuator, Wanted(policy, press.sensors));
        ++clicks[press.clicks];
    }
    EXPECT_EQ(clicks.size(), 3u) << "1 to 3 clicks by default";
    EXPECT_EQ(clicks.begin()->first, 1);
    EXPECT_EQ(EventFileText({"Sensor_1;A", "Atuador;Ex"}), "Sensor_1;A\r\nAtuador;Ex\r\n");

    plan.clicksMin = plan.clicksMax = 4;
    for (const Press& press : Presses(OperatorRun(plan, policy))) EXPECT_EQ(press.clicks, 4);
}

TEST(OperatorRunTest, NoiseShareStaysWithinItsBinomialBounds) {
    const Policy policy = ParsePolicy(kSensor1);
    for (const double noise : {0.0, 0.125, 0.5, 1.0}) {
        OperatorPlan plan;
        plan.presses = 4000;
        plan.noise = noise;
        plan.seed = 99;
        int wrong = 0;
        for (const Press& press : Presses(OperatorRun(plan, policy)))
            wrong += press.actuator != Wanted(policy, press.sensors);
        const double mean = plan.presses * noise;
        // Five standard deviations either way: at noise 0.125 the mean is 500 and the spread about
        // 105, so 396 to 604 wrong presses pass. At noise 0 and 1 the spread is 0, so exactly none
        // or all 4000 must be wrong, which means a noisy press may not land on the policy's own
        // action.
        const double spread = 5 * std::sqrt(plan.presses * noise * (1 - noise));
        EXPECT_GE(wrong, mean - spread) << noise;
        EXPECT_LE(wrong, mean + spread) << noise;
    }
}

TEST(OperatorRunTest, HandsOffAndDriftStartAtTheirPress) {
    const Policy before = ParsePolicy(kSensor1);
    const Policy after = ParsePolicy(kSensor2);
    OperatorPlan plan;
    plan.presses = 200;
    plan.handsOffFrom = 150;
    plan.driftAt = 100;
    const auto presses = Presses(OperatorRun(plan, before, &after));
    ASSERT_EQ(presses.size(), 200u);
    int differ = 0;
    for (size_t i = 0; i < presses.size(); ++i) {
        // The plan counts presses from 1: index 99 is press 100, the first under the second
        // policy, and index 149 is press 150, the first with hands off.
        const int press = static_cast<int>(i) + 1;
        if (press >= 150) {
            EXPECT_EQ(presses[i].actuator, "") << press;
            continue;
        }
        const Policy& followed = press >= 100 ? after : before;
        EXPECT_EQ(presses[i].actuator, Wanted(followed, presses[i].sensors)) << press;
        // Counts the presses from 100 to 149 where the two policies disagree; if they hardly ever
        // did, the check above would pass even without a drift.
        differ += press >= 100 && Wanted(before, presses[i].sensors) != presses[i].actuator;
    }
    EXPECT_GT(differ, 10) << "the second policy is not the first";
}

TEST(OperatorRunTest, SameSeedSameFileOtherSeedOtherFile) {
    const Policy policy = ParsePolicy(kSensor1);
    OperatorPlan plan;
    plan.noise = 0.2;
    plan.seed = 12345;
    const auto first = OperatorRun(plan, policy);
    EXPECT_EQ(OperatorRun(plan, policy), first);
    plan.seed = 12346;
    EXPECT_NE(OperatorRun(plan, policy), first);
}

}  // namespace
}  // namespace zemri::simulate
