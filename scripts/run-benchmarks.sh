#!/usr/bin/env bash
# Runs every benchmark program that the build left in BUILD/bench.
set -eu
build="$1"
status=0
for b in "$build"/bench/*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  (cd "$build" && "$b") || status=1
done
exit $status
