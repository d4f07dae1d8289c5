#!/usr/bin/env python3
"""Writes the example event files of this folder with zemri-simulate.

Both files are runs of a simulated operator who follows the policy in
operator-policy.txt (the traffic light follows Sensor_1: A -> red A_,
B -> yellow B_, C -> green C_), with one to three sensor clicks at random
before each press:

operator-policy.csv  240 presses; from press 161 on the operator keeps hands
                     off the actuator: by then the learned rules are active
                     and set it themselves at every Sensor_1 click, and each
                     press confirms them.
operator-noise.csv   240 presses, one press in eight (at random) with a wrong
                     actuator value: active rules are contradicted, demoted
                     and learned again.

The seeds are fixed, so running it again gives the same files:

    python3 examples/make_examples.py [path/to/zemri-simulate]

The program is looked for at the given path, then in build/bin of this tree.
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
POLICY = os.path.join(HERE, "operator-policy.txt")

EXAMPLES = {
    "operator-policy.csv": ["--presses", "240", "--hands-off-from", "161", "--seed", "7"],
    "operator-noise.csv": ["--presses", "240", "--noise", "0.125", "--seed", "11"],
}


def simulator():
    if len(sys.argv) > 1:
        return sys.argv[1]
    return os.path.join(HERE, "..", "build", "bin", "zemri-simulate")


def main():
    program = simulator()
    if not os.access(program, os.X_OK):
        sys.exit(f"make_examples.py: no zemri-simulate at {program}; build first (make)")
    for name, options in EXAMPLES.items():
        with open(os.path.join(HERE, name), "wb") as out:
            subprocess.run([program, *options, POLICY], stdout=out, check=True)


if __name__ == "__main__":
    main()
