#!/usr/bin/env bash
# The worked study of docs/noise-study.md: one policy, three noise levels,
# ten seeds each, replayed over a grid of Z and W; once with one job and once
# on every core, timed; then the chart.
#
#   docs/noise-study.sh [OUTPUT-FOLDER]     (default: docs/noise-study)
#
# The tools are taken from build/bin of this tree, or from $ZEMRI_BIN.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${ZEMRI_BIN:-$here/../build/bin}
out=${1:-$here/noise-study}
policy=$here/../examples/operator-policy.txt
presses=300
noises=(0 0.05 0.15)
seeds=(1 2 3 4 5 6 7 8 9 10)
grid=(--grid Z=2,5,10 --grid W=0,2,4)

for tool in zemri-simulate zemri-sweep zemri-batch; do
  [ -x "$bin/$tool" ] || { echo "noise-study.sh: no $bin/$tool; run make first" >&2; exit 1; }
done
mkdir -p "$out/runs"
cd "$out"
files=()
for noise in "${noises[@]}"; do
  for seed in "${seeds[@]}"; do
    file=runs/noise-$noise-seed-$seed.csv
    "$bin/zemri-simulate" --presses "$presses" --noise "$noise" --seed "$seed" "$policy" > "$file"
    files+=("$file")
  done
done

# Both tables are made afresh, so the timings are those of every run.
rm -f table-1-job.csv table.csv
seconds() { date +%s.%N; }
span() { awk -v from="$1" -v to="$2" 'BEGIN { printf "%.1f", to - from }'; }
start=$(seconds)
"$bin/zemri-sweep" --jobs 1 --policy "$policy" "${grid[@]}" --out table-1-job.csv "${files[@]}"
middle=$(seconds)
"$bin/zemri-sweep" --policy "$policy" "${grid[@]}" --out table.csv "${files[@]}"
end=$(seconds)
cores=$(nproc)
runs=$(($(wc -l < table.csv) - 1))
printf 'runs %d\none job: %s s\nall %d cores: %s s\n' "$runs" "$(span "$start" "$middle")" \
  "$cores" "$(span "$middle" "$end")" | tee timing.txt

# The two tables differ only in the seconds column.
same() {
  python3 - "$1" "$2" <<'PY'
import csv, sys
tables = [[row[:-1] for row in csv.reader(open(name, newline=""))] for name in sys.argv[1:]]
sys.exit(0 if tables[0] == tables[1] else 1)
PY
}
if ! same table-1-job.csv table.csv; then
  echo "noise-study.sh: the tables of one job and of every core differ" >&2
  exit 1
fi
rm -r table-1-job.csv runs  # the event files come back from their seeds
python3 "$here/plot_study.py" table.csv chart.svg
echo "noise-study.sh: $out/table.csv, $out/chart.svg"
