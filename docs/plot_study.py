#!/usr/bin/env python3
"""Draws the chart of a zemri-sweep table over noise levels, Z and W.

    python3 docs/plot_study.py TABLE.csv CHART.svg

The table's event files are named noise-P-seed-S.csv (docs/noise-study.sh).
One column of panels per noise level; in each, against Z, one line per W:
top, the press from which the rules keep the actuator (hands_off_from, the
median over the seeds that hand over, their number beside each point);
bottom, the share of sensor states the rules at the end get right
(recovery, the mean over the seeds). Plain SVG, no libraries.
"""
import csv
import math
import os
import re
import statistics
import sys
from collections import defaultdict

COLOURS = ["#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e"]
PANEL_W, PANEL_H, LEFT, TOP, GAP = 230, 170, 70, 50, 40


def read(table):
    groups = defaultdict(list)
    with open(table, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            m = re.search(r"noise-([0-9.]+)-seed-", os.path.basename(row["file"]))
            if not m or row["status"] != "0":
                continue
            key = (float(m.group(1)), int(row["W"]), int(row["Z"]))
            groups[key].append(row)
    return groups


def median_press(rows):
    presses = [int(r["hands_off_from"]) for r in rows if r["hands_off_from"]]
    return statistics.median(presses) if presses else None


def handed_over(rows):
    return f'{sum(1 for r in rows if r["hands_off_from"])}/{len(rows)}'


def mean_recovery(rows):
    values = [float(r["recovery"]) for r in rows if r.get("recovery")]
    return statistics.fmean(values) if values else None


def panel(out, x0, y0, title, xs, series, ymax, ylabel, fmt, notes=None):
    out.append(f'<rect x="{x0}" y="{y0}" width="{PANEL_W}" height="{PANEL_H}" '
               'fill="none" stroke="#888"/>')
    out.append(f'<text x="{x0 + PANEL_W / 2}" y="{y0 - 8}" text-anchor="middle">{title}</text>')
    for i in range(5):
        v = ymax * i / 4
        y = y0 + PANEL_H - PANEL_H * i / 4
        out.append(f'<line x1="{x0}" x2="{x0 + PANEL_W}" y1="{y}" y2="{y}" stroke="#eee"/>')
        out.append(f'<text x="{x0 - 5}" y="{y + 4}" text-anchor="end">{fmt(v)}</text>')
    sx = lambda i: x0 + 20 + (PANEL_W - 40) * i / max(1, len(xs) - 1)
    sy = lambda v: y0 + PANEL_H - PANEL_H * v / ymax
    for i, x in enumerate(xs):
        out.append(f'<text x="{sx(i)}" y="{y0 + PANEL_H + 16}" text-anchor="middle">Z={x}</text>')
    out.append(f'<text x="{x0 - 50}" y="{y0 + PANEL_H / 2}" text-anchor="middle" '
               f'transform="rotate(-90 {x0 - 50} {y0 + PANEL_H / 2})">{ylabel}</text>')
    for colour, (label, values) in zip(COLOURS, series):
        points = [(sx(i), sy(v)) for i, v in enumerate(values) if v is not None]
        if len(points) > 1:
            path = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
            out.append(f'<polyline points="{path}" fill="none" stroke="{colour}" '
                       'stroke-width="2"/>')
        for x, y in points:
            out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="{colour}"/>')
        for i, v in enumerate(values):
            if notes and v is not None and notes.get((label, i)):
                out.append(f'<text x="{sx(i) + 5:.1f}" y="{sy(v) - 5:.1f}" font-size="9" '
                           f'fill="{colour}">{notes[(label, i)]}</text>')


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: plot_study.py TABLE.csv CHART.svg")
    groups = read(sys.argv[1])
    if not groups:
        sys.exit("plot_study.py: no rows of files named noise-P-seed-S.csv with status 0")
    noises = sorted({k[0] for k in groups})
    ws = sorted({k[1] for k in groups})
    zs = sorted({k[2] for k in groups})
    presses = [median_press(rows) for rows in groups.values()]
    pmax = max([p for p in presses if p is not None] + [50])
    pmax = math.ceil(pmax / 50) * 50
    width = LEFT + len(noises) * (PANEL_W + GAP) + 80
    height = TOP + 2 * (PANEL_H + 60) + 20
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           'font-family="DejaVu Sans, sans-serif" font-size="11">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="{LEFT}" y="20" font-size="14">Hands-off press and recovery against Z, '
           'one line per W, by noise level</text>']
    for n, noise in enumerate(noises):
        x0 = LEFT + n * (PANEL_W + GAP)
        top = [(f"W={w}", [median_press(groups.get((noise, w, z), [])) for z in zs]) for w in ws]
        # The count of seeds that hand over, once per point where the W lines meet.
        notes = {}
        for i, z in enumerate(zs):
            for w in ws:
                rows = groups.get((noise, w, z), [])
                if rows and median_press(rows) is not None:
                    notes[(f"W={w}", i)] = handed_over(rows)
                    break
        bottom = [(f"W={w}", [mean_recovery(groups.get((noise, w, z), [])) for z in zs])
                  for w in ws]
        panel(out, x0, TOP, f"noise {noise:g}: hands-off from press (median)", zs, top, pmax,
              "press" if n == 0 else "", lambda v: f"{v:.0f}", notes)
        panel(out, x0, TOP + PANEL_H + 60, f"noise {noise:g}: recovery (mean)", zs, bottom, 1.0,
              "share of states" if n == 0 else "", lambda v: f"{v:.2f}")
    lx = LEFT + len(noises) * (PANEL_W + GAP) - 10
    for i, (colour, w) in enumerate(zip(COLOURS, ws)):
        out.append(f'<line x1="{lx}" x2="{lx + 20}" y1="{TOP + 10 + 18 * i}" '
                   f'y2="{TOP + 10 + 18 * i}" stroke="{colour}" stroke-width="2"/>')
        out.append(f'<text x="{lx + 25}" y="{TOP + 14 + 18 * i}">W={w}</text>')
    out.append("</svg>")
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
