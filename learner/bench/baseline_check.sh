#!/usr/bin/env bash
# The learner benchmarks' --baseline on small data (--quick): a speed-up is
# printed on every row only where the baseline prints what ours prints from
# the "Read " line on, and "(outputs differ)" on every row otherwise. The
# baselines are our own programs and stand-ins that run them and change
# their output: the banner alone (the header line a program prints about
# itself, which may differ), or a line after "Read " (which may not).
#   baseline_check.sh C45_BENCH C45RULES_BENCH LEARNING_RUN_BENCH C45 C45RULES
set -u
# The stand-ins run in the benchmarks' data folders: every path absolute.
c45_bench="$(realpath "$1")"; rules_bench="$(realpath "$2")"; run_bench="$(realpath "$3")"
c45="$(realpath "$4")"; c45rules="$(realpath "$5")"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/bench-baseline.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
failures=0

# stand_in NAME PROGRAM SED-SCRIPT: a program that runs PROGRAM with its
# arguments and passes its output through SED-SCRIPT.
# shellcheck disable=SC2016  # the stand-in expands $@, $0 and $$ when it runs
stand_in() {
  printf '%s\n' "$3" > "$scratch/$1.sed"
  printf '#!/bin/sh\nset -e\n"%s" "$@" > "$0.out.$$"\nsed -f "$0.sed" "$0.out.$$"\nrm -f "$0.out.$$"\n' \
    "$2" > "$scratch/$1"
  chmod +x "$scratch/$1"
}
stand_in banner-c4.5 "$c45" '2s/.*/C4.5 [release 8] decision tree generator	Tue Dec 22 10:00:00 2026/'
stand_in banner-c4.5rules "$c45rules" '2s/.*/C4.5 [release 8] rule generator	Tue Dec 22 10:00:00 2026/'
stand_in other-c4.5 "$c45" 's/^Evaluation on training data/Evaluation on the training data/'
stand_in other-c4.5rules "$c45rules" 's/^Evaluation on training data/Evaluation on the training data/'
s="$scratch"

# label | benchmark | baseline programs | expected: "ratio N" or "differ N" (N rows)
cases=(
  "c4.5 against itself|$c45_bench|$c45|ratio 3"
  "c4.5 against another banner|$c45_bench|$s/banner-c4.5|ratio 3"
  "c4.5 against other output|$c45_bench|$s/other-c4.5|differ 3"
  "c4.5rules against itself|$rules_bench|$c45 $c45rules|ratio 6"
  "c4.5rules against other banners|$rules_bench|$s/banner-c4.5 $s/banner-c4.5rules|ratio 6"
  "c4.5rules against other rule output|$rules_bench|$c45 $s/other-c4.5rules|differ 6"
  "c4.5rules against other tree output|$rules_bench|$s/other-c4.5 $c45rules|differ 6"
  "learning run against itself|$run_bench|$c45 $c45rules|ratio 1"
  "learning run against other banners|$run_bench|$s/banner-c4.5 $s/banner-c4.5rules|ratio 1"
  "learning run against other rule output|$run_bench|$c45 $s/other-c4.5rules|differ 1"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r label bench baseline expected <<< "$entry"
  read -r verdict rows <<< "$expected"
  mkdir -p "$scratch/tmp"
  # shellcheck disable=SC2086
  TMPDIR="$scratch/tmp" timeout 300 "$bench" --quick --baseline $baseline > "$scratch/out.txt" 2>&1
  status=$?
  ratios=$(grep -oE ' [0-9]+\.[0-9]{2}x( |$)' "$scratch/out.txt" | wc -l)
  differs=$(grep -o '(outputs differ)' "$scratch/out.txt" | wc -l)
  reports=$(grep -c '^  outputs differ on ' "$scratch/out.txt")
  if [ "$verdict" = ratio ]; then want="$rows 0 0"; else want="0 $rows $rows"; fi
  if [ $status -ne 0 ] || [ "$ratios $differs $reports" != "$want" ]; then
    echo "FAIL $label: exit $status; rows with a speed-up, with \"(outputs differ)\", difference" \
         "reports: $ratios $differs $reports, expected $want"
    sed 's/^/     | /' "$scratch/out.txt"
    failures=$((failures + 1))
  fi
  rm -rf "$scratch/tmp"
done

[ $failures -eq 0 ] && echo "all ${#cases[@]} baseline checks pass"
[ $failures -eq 0 ]
