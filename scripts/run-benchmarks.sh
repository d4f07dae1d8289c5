#!/usr/bin/env bash
# Runs every benchmark program that the build left in BUILD/bench.
set -eu
build="$(cd "$1" && pwd)"
status=0
for b in "$build"/bench/*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  (cd "$build" && "$b") || status=1
done
exit $status
