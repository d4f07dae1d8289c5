#!/usr/bin/env bash
# Runs one dialogue case in a scratch folder: c4.5 and c4.5rules with the
# case's options, then the interpreter on input.txt; compares its output
# after the header (the first line made only of '-'), then "exit N", with
# expected.txt.
#   run_dialogue.sh CASE_DIR BIN_DIR PENDING_LIST
# BIN_DIR holds c4.5, c4.5rules, consult and consultr. A case named in
# PENDING_LIST (one name a line, '#' comments) that does not pass is
# reported as skipped (exit 77).
set -u
case_dir="$1"; bin="$2"; pending_list="$3"
name="$(basename "$case_dir")"

pending=no
if [ -f "$pending_list" ] &&
   grep -qxF "$name" <(sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$pending_list"); then
  pending=yes
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/dialogue-case.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
stem="$(basename "$(ls "$case_dir"/*.names | head -n 1)" .names)"
cp "$case_dir/$stem.names" "$case_dir/$stem.data" "$scratch"/
chmod u+w "$scratch"/*
tree_options="$(sed -n 1p "$case_dir/options.txt")"
rules_options="$(sed -n 2p "$case_dir/options.txt")"
read -r -a interpreter <<< "$(sed -n 3p "$case_dir/options.txt")"

cd "$scratch"
# shellcheck disable=SC2086
timeout 120 "$bin/c4.5" -f "$stem" $tree_options > tree.out 2>&1
# shellcheck disable=SC2086
timeout 120 "$bin/c4.5rules" -f "$stem" $rules_options > rules.out 2>&1
timeout 60 "$bin/${interpreter[0]}" -f "$stem" "${interpreter[@]:1}" \
  < "$case_dir/input.txt" > dialogue.out 2>&1
status=$?
{ sed '1,/^-\+$/d' dialogue.out; printf '\nexit %d\n' "$status"; } > actual.txt

if cmp -s "$case_dir/expected.txt" actual.txt; then
  [ $pending = yes ] && echo "NOTE: $name passes; it can leave $(basename "$pending_list")"
  exit 0
fi
if [ $pending = yes ]; then
  echo "SKIPPED: $name is pending ($(basename "$pending_list"))"
  exit 77
fi
diff -u "$case_dir/expected.txt" actual.txt
exit 1
