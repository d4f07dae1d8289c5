#!/usr/bin/env python3
"""Runs two zemri-batch programs on the same event files with the same
settings and compares everything they leave: standard output, standard error,
exit status, the --dump folder, the trace log, the report file and every file
written into the working directory (the learner's files among them).

usage: compare_batch.py OLD_ZEMRI_BATCH NEW_ZEMRI_BATCH [--count N] [--seed S]
                        [--examples DIR] [--jobs J] [--keep DIR]

The random event files and settings come from a generator with a fixed seed,
so two runs compare the same cases. Exit 0 when every case is byte-identical,
1 when one differs (the differing cases are listed), 2 on a usage error.
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

GROUPS = {
    "Atuador": ["A_", "B_", "C_"],
    "Sensor_1": ["A", "B", "C"],
    "Sensor_2": ["A", "B", "C"],
    "Sensor_3": ["A", "B", "C"],
    "Sensor_4": ["A", "B", "C"],
    "Sensor_5": ["A", "B", "C", "D"],
    "Sensor_6": ["A", "B", "C", "D", "E"],
}
ODD_LINES = [b"", b"Sensor_1", b"Sensor_9;A", b";", b"Atuador;", b"Sensor_2;Z", b"x;Ex",
             b"Atuador, A_", b"Sensor_3;A;B", b"\xe7\xe3o;\xc1"]
LETTERS = ["Y", "Z", "Q", "T", "K", "J", "W", "R.1", "R.2"]
SECTIONS = ["embryonic", "active", "events", "store"]


def random_event_file(rng):
    """Bytes of an event file: clicks, presses, a policy the learner can find,
    now and then a line that matches nothing, mixed line ends."""
    policy = {v: rng.choice(GROUPS["Atuador"]) for v in GROUPS["Sensor_1"]}
    lines = []
    for _ in range(rng.randint(0, 400)):
        r = rng.random()
        if r < 0.05:
            lines.append(rng.choice(ODD_LINES))
        elif r < 0.30:
            lines.append(b"Atuador;Ex")
        elif r < 0.45:
            lines.append(("Atuador;" + rng.choice(GROUPS["Atuador"])).encode())
        elif r < 0.60 and lines:
            value = rng.choice(GROUPS["Sensor_1"])
            lines.append(("Sensor_1;" + value).encode())
            if rng.random() < 0.8:
                lines.append(("Atuador;" + policy[value]).encode())
        else:
            group = rng.choice(list(GROUPS)[1:])
            lines.append((group + ";" + rng.choice(GROUPS[group])).encode())
    end = rng.choice([b"\r\n", b"\n"])
    data = end.join(lines)
    if rng.random() < 0.5:
        data += end
    if rng.random() < 0.05:
        data += b"\x1aSensor_1;A"
    return data


def random_arguments(rng):
    """zemri-batch options for a case; the file names are relative to the
    working directory, so both runs see the same texts."""
    args = []
    for letter in rng.sample(LETTERS, rng.randint(0, 5)):
        r = rng.random()
        if r < 0.06:
            text = rng.choice(["vinte", "", " 3", "2x", "-1", "99999999999"])
        elif letter == "Y":
            text = str(rng.randint(0, 25))
        elif letter.startswith("R."):
            text = "00:00:%02d" % rng.randint(0, 59)
        else:
            text = str(rng.randint(0, 8))
        args += ["--set", letter + "=" + text]
    if rng.random() < 0.5:
        args.append("--trace")
        if rng.random() < 0.8:
            args += ["--trace-log", "trace.log"]
    sections = [s for s in SECTIONS if rng.random() < 0.5]
    if sections or rng.random() < 0.2:
        args += ["--sections", ",".join(sections)]
    if rng.random() < 0.5:
        args += ["--report-file", "report.fim"]
    if rng.random() < 0.15:
        args.append("--no-report")
    args += ["--dump", "dump"]
    return args


def folder_bytes(folder):
    """Every file under folder, by relative path, with its bytes."""
    found = {}
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder)] = f.read()
    return found


def run_one(program, event_name, event_bytes, args, where):
    os.makedirs(where)
    with open(os.path.join(where, event_name), "wb") as f:
        f.write(event_bytes)
    done = subprocess.run([program] + args + [event_name], cwd=where, stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=600)
    return {"stdout": done.stdout, "stderr": done.stderr, "status": done.returncode,
            "files": folder_bytes(where)}


def compare_case(old, new, name, event_bytes, args, scratch):
    a = run_one(old, "events.csv", event_bytes, args, os.path.join(scratch, name, "old"))
    b = run_one(new, "events.csv", event_bytes, args, os.path.join(scratch, name, "new"))
    differences = [key for key in ("stdout", "stderr", "status") if a[key] != b[key]]
    for path in sorted(set(a["files"]) | set(b["files"])):
        if a["files"].get(path) != b["files"].get(path):
            differences.append(path)
    return name, args, differences, len(a["files"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--seed", type=int, default=20261222)
    parser.add_argument("--examples", default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "examples"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--keep", help="leave the runs' folders here")
    options = parser.parse_args()
    for program in (options.old, options.new):
        if not os.access(program, os.X_OK):
            parser.error("not an executable program: " + program)

    rng = random.Random(options.seed)
    cases = []
    for example in sorted(os.listdir(options.examples)):
        if not example.endswith(".csv"):
            continue
        with open(os.path.join(options.examples, example), "rb") as f:
            data = f.read()
        cases.append((example, data, ["--dump", "dump"]))
        cases.append((example + "-all", data,
                      ["--trace", "--trace-log", "trace.log", "--sections",
                       ",".join(SECTIONS), "--report-file", "report.fim", "--dump", "dump"]))
        for n in range(3):
            cases.append(("%s-random%d" % (example, n), data, random_arguments(rng)))
    for n in range(options.count):
        cases.append(("random%04d" % n, random_event_file(rng), random_arguments(rng)))

    scratch = options.keep or tempfile.mkdtemp(prefix="zemri-compare-")
    failed = []
    files = 0
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            futures = [pool.submit(compare_case, os.path.abspath(options.old),
                                   os.path.abspath(options.new), name, data, args, scratch)
                       for name, data, args in cases]
            for future in futures:
                name, args, differences, count = future.result()
                files += count
                if differences:
                    failed.append(name)
                    print("DIFFERS %s %s: %s" % (name, " ".join(args), ", ".join(differences)))
    finally:
        if not options.keep:
            shutil.rmtree(scratch, ignore_errors=True)
    print("%d cases compared (%d files each side), %d differ" % (len(cases), files, len(failed)))
    print("%d passed, %d failed" % (len(cases) - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
