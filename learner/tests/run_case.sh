#!/usr/bin/env bash
# Runs one reference case in a scratch copy of its folder and compares the
# program's output, from its first "Read " line on, plus "exit N", with the
# expected text.
#   run_case.sh tree|rules CASE_DIR C45 C45RULES PENDING_LIST
# A case named in PENDING_LIST (one name a line, '#' comments) that does not
# pass is reported as skipped (exit 77); one that passes says it can leave
# the list.
set -u
kind="$1"; case_dir="$2"; c45="$3"; c45rules="$4"; pending_list="$5"
name="$(basename "$case_dir")"

pending=no
if [ -f "$pending_list" ] && grep -qxF "$name" <(sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$pending_list"); then
  pending=yes
fi

if [ "$kind" = rules ] && [ ! -x "$c45rules" ]; then
  echo "FAIL: c4.5rules not found at $c45rules"; exit 1
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/c45-case.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cp -r "$case_dir"/. "$scratch"/
chmod -R u+w "$scratch"
cd "$scratch"

stem="$(ls *.names | head -n 1)"; stem="${stem%.names}"
tree_options=""; rules_options=""
if [ -f options.txt ]; then
  tree_options="$(sed -n 1p options.txt | tr -d '\r')"
  rules_options="$(sed -n 2p options.txt | tr -d '\r')"
fi

from_read() { awk 'found || /^Read / { found = 1; print }'; }

# shellcheck disable=SC2086
timeout 120 "$c45" -f "$stem" $tree_options > tree.out 2>tree.err
status=$?
if [ "$kind" = tree ]; then
  { from_read < tree.out; echo "exit $status"; } > actual.txt
  expected=expected.tree.txt
else
  # shellcheck disable=SC2086
  timeout 120 "$c45rules" -f "$stem" $rules_options > rules.out 2>rules.err
  status=$?
  { from_read < rules.out; echo "exit $status"; } > actual.txt
  expected=expected.rules.txt
fi

if diff -u "$expected" actual.txt > diff.txt; then
  [ $pending = yes ] && echo "NOTE: $name passes; it can leave $(basename "$pending_list")"
  exit 0
fi
if [ $pending = yes ]; then
  echo "SKIPPED: $name is pending ($(basename "$pending_list"))"
  exit 77
fi
cat diff.txt
exit 1
