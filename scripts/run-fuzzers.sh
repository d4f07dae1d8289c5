#!/usr/bin/env bash
# Runs each libFuzzer target in BUILD/fuzz for SECONDS, one after the other,
# with its seed corpus, its dictionary (fuzz/dictionaries/<target>.dict) and
# its own flags (fuzz/options/<target>, one per line) where they exist. The
# targets' scratch files go to a folder of this run, removed when it ends.
set -eu
build="$(cd "$1" && pwd)"; seconds="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/zemri-fuzz.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
status=0
for f in "$build"/fuzz/*; do
  [ -f "$f" ] && [ -x "$f" ] || continue
  name="$(basename "$f")"
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  # New inputs go to the first folder, the corpus in the build tree; the
  # seeds in the source tree are only read.
  seeds=()
  [ -d "$root/fuzz/seeds/$name" ] && seeds+=("$root/fuzz/seeds/$name")
  flags=()
  [ -f "$root/fuzz/dictionaries/$name.dict" ] && flags+=("-dict=$root/fuzz/dictionaries/$name.dict")
  if [ -f "$root/fuzz/options/$name" ]; then
    while IFS= read -r flag; do
      [ -n "$flag" ] && flags+=("$flag")
    done < "$root/fuzz/options/$name"
  fi
  echo "== $name for ${seconds}s"
  (cd "$build" && TMPDIR="$scratch" "$f" -max_total_time="$seconds" -max_len=65536 \
      -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 "${flags[@]}" \
      "$corpus" "${seeds[@]}") || status=1
done
exit $status
