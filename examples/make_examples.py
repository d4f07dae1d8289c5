#!/usr/bin/env python3
"""Writes the example event files of this folder.

Each file is the recorded run of an operator who sets the plant's sensors
(one to three sensor clicks), clicks the actuator value a fixed policy asks
for, and presses the execute button:

    Sensor_1 = A  -> A_  (red)
    Sensor_1 = B  -> B_  (yellow)
    Sensor_1 = C  -> C_  (green)

operator-policy.csv  follows the policy at every press for 160 presses,
                     then keeps hands off the actuator for 80 more: by
                     then the learned rules are active and set the
                     actuator themselves at every Sensor_1 click, and
                     each press confirms them.
operator-noise.csv   follows the policy at every press but presses a wrong
                     actuator value at one press in eight: active rules
                     are contradicted, demoted and learned again.

A sensor click always changes the sensor's value. The actuator click is
written before every press, because once rules drive the actuator the
operator cannot know from the file alone what a rule has selected: when the
value is already selected, the replayed click changes nothing (the window
would not have recorded it; replaying it does the same). The files are event files as "Salvar eventos" writes them: one
event per line, group ";" value, CR LF, Windows-1252 (plain ASCII here).
The generator uses a fixed seed, so running it again gives the same files:

    python3 examples/make_examples.py
"""
import os
import random

SENSORS = {
    "Sensor_1": "ABC",
    "Sensor_2": "ABC",
    "Sensor_3": "ABC",
    "Sensor_4": "ABC",
    "Sensor_5": "ABCD",
    "Sensor_6": "ABCDE",
}


def policy(plant):
    return plant["Sensor_1"] + "_"


def run(seed, presses, wrong_every, hands_off_after=None):
    rng = random.Random(seed)
    plant = {name: "B" for name in SENSORS}
    lines = ["Atuador;A_"]  # the first event of the window's event sequence
    for press in range(1, presses + 1):
        for _ in range(rng.randint(1, 3)):
            name = rng.choice(list(SENSORS))
            value = rng.choice([v for v in SENSORS[name] if v != plant[name]])
            plant[name] = value
            lines.append(f"{name};{value}")
        wanted = policy(plant)
        if wrong_every and press % wrong_every == 0:
            wanted = rng.choice([v for v in ("A_", "B_", "C_") if v != wanted])
        if hands_off_after is None or press <= hands_off_after:
            lines.append(f"Atuador;{wanted}")
        lines.append("Atuador;Ex")
    return lines


def write(name, lines):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


if __name__ == "__main__":
    write("operator-policy.csv", run(seed=7, presses=240, wrong_every=0, hands_off_after=160))
    write("operator-noise.csv", run(seed=11, presses=240, wrong_every=8))
