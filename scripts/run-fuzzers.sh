#!/usr/bin/env bash
# Runs each libFuzzer target in BUILD/fuzz for SECONDS, with its seed corpus.
set -eu
build="$(cd "$1" && pwd)"; seconds="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
status=0
for f in "$build"/fuzz/*; do
  [ -f "$f" ] && [ -x "$f" ] || continue
  name="$(basename "$f")"
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "$root/fuzz/seeds/$name" ] && seeds+=("$root/fuzz/seeds/$name")
  echo "== $name for ${seconds}s"
  (cd "$build" && "$f" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
      -timeout=10 "$corpus" "${seeds[@]}") || status=1
done
exit $status
