#pragma once
// A stand-in for zemri-batch, so the sweep's own machinery can be tested
// without learning: a shell script that takes the batch tool's options, keeps
// them in args.txt of its working folder, and writes a dump and per-press
// figures that follow from the event file and the settings:
// - presses: the "Ex" lines of the file; events: its lines;
// - EmbryonicCreated = Z, ActiveCreated = W (0 when not set);
// - hands_off_50 is 1.0000 from press 3 on;
// - "Regras Ativas" is the file EVENTFILE.rules when there is one;
// - a file holding the line "fail" fails as a setting that is not a number,
//   one holding "slow" takes a minute, one holding "stubborn" five minutes
//   with SIGTERM and SIGINT ignored, having started the learner c4.5 beside
//   the stand-in, when there is one, in a session of its own;
// - each run adds "FILENAME Z W" to runs.log beside the event file;
// - a run sleeps a few hundredths of a second depending on Z, so runs end
//   out of order when several go at once.
#include <string>

namespace zemri::testing {

inline const char* const kStandInBatch = R"SH(#!/bin/sh
printf '%s\n' "$@" > args.txt
dump=; metrics=; file=; z=0; w=0; tracelog=
while [ $# -gt 0 ]; do
  case "$1" in
    --dump) dump=$2; shift 2 ;;
    --metrics) metrics=$2; shift 2 ;;
    --trace-log) tracelog=$2; shift 2 ;;
    --set) case "$2" in Z=*) z=${2#Z=} ;; W=*) w=${2#W=} ;; esac; shift 2 ;;
    --) file=$2; shift 2 ;;
    --*) shift ;;
    *) file=$1; shift ;;
  esac
done
echo "$(basename "$file") $z $w" >> "$(dirname "$file")/runs.log"
sleep "0.0$(( (z * 37) % 10 ))"
grep -q '^slow' "$file" && exec sleep 60
if grep -q '^stubborn' "$file"; then
  trap '' TERM INT
  learner="$(dirname "$0")/c4.5"
  [ -x "$learner" ] && setsid "$learner" &
  exec sleep 300
fi
[ -n "$tracelog" ] && echo trace > "$tracelog"
presses=$(grep -c ';Ex' "$file")
lines=$(wc -l < "$file")
mkdir -p "$dump"
printf 'EmbryonicCreated=%s\r\nEmbryonicDiscarded=1\r\nActiveCreated=%s\r\nActiveDiscarded=2\r\n' \
  "$z" "$w" > "$dump/state.txt"
i=0; : > "$dump/ListBox1.txt"
while [ $i -lt $lines ]; do printf 'e\r\n' >> "$dump/ListBox1.txt"; i=$((i + 1)); done
printf '*Sensor_2=A, B_, ok 0, nok 0\r\n' > "$dump/Memo7.txt"
if [ -f "$file.rules" ]; then cp "$file.rules" "$dump/Memo2.txt"; else : > "$dump/Memo2.txt"; fi
{
  echo press,event,outcome,actuator,set_by,embryonic,active,learning_run,coverage,agreement,hands_off,coverage_50,agreement_50,hands_off_50
  p=1
  while [ $p -le $presses ]; do
    h=0.0000; [ $p -ge 3 ] && h=1.0000
    l=0; [ $p -eq 2 ] && l=1
    echo "$p,$((p * 3)),stored,A_,operator,1,0,$l,0.5000,,0.2500,0.5000,,$h"
    p=$((p + 1))
  done
} > "$metrics"
if grep -q '^fail' "$file"; then
  echo "Zemri+: 'vinte' is not a valid integer value." >&2
  exit 1
fi
exit 0
)SH";

}  // namespace zemri::testing
