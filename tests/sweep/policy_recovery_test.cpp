// The recovery share: the active rules applied as the automatic actuation
// pass applies them, over every sensor state, against the policy.
#include "sweep/policy_recovery.h"

#include <gtest/gtest.h>

#include "simulate/policy.h"

namespace zemri::sweep {
namespace {

TEST(PolicyRecoveryTest, ShareOfSensorStatesWhereTheRulesChooseThePolicysAction) {
    EXPECT_EQ(SensorStateCount(), 1620);
    const simulate::Policy policy =
        simulate::ParsePolicy("Sensor_1=A -> A_\nSensor_1=B -> B_\nSensor_1=C -> C_\n-> A_\n");
    const struct {
        const char* rules;
        double share;
    } cases[] = {
        {"", 0.0},
        {" Sensor_1=A, A_, ativ 3, exc 0\r\n", 1.0 / 3},
        {" Sensor_1=A, A_, ativ 3, exc 0\r\n Sensor_1=B, B_, ativ 0, exc 0\r\n"
         " Sensor_1=C, C_, ativ 20, exc 3\r\n",
         1.0},
        // the last holding rule decides
        {" Sensor_1=A, A_, ativ 3, exc 0\r\n Sensor_1=A, C_, ativ 3, exc 0\r\n", 0.0},
        {" Sensor_1=A, C_, ativ 3, exc 0\r\n Sensor_1=A, A_, ativ 3, exc 0\r\n", 1.0 / 3},
        // a narrower rule: Sensor_1=B and Sensor_6=E is one state in 15
        {" Sensor_1=B, Sensor_6=E, B_, ativ 1, exc 0\r\n", 1.0 / 15},
        // a value no actuator has, a rule without its marker: never acted on
        {" Sensor_1=A, D_, ativ 1, exc 0\r\nSensor_1=B, B_, ativ 1, exc 0\r\n", 0.0},
        // counters that are not numbers: the walk still selects
        {" Sensor_1=C, C_, ativ x, exc 0\r\n", 1.0 / 3},
        // a rule without conditions holds everywhere
        {" A_, ativ 0, exc 0\r\n", 1.0 / 3},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(PolicyRecovery(c.rules, policy), c.share, 1e-9) << c.rules;
}

}  // namespace
}  // namespace zemri::sweep
