#!/usr/bin/env bash
# The include check on a two-layer fixture whose lower layer includes the
# higher one: it names that include alone, by file and line, and fails; with
# each layer allowed the other, the same includes pass (a system header
# <sys/types.h> is no core header).
#   upward_include_test.sh INCLUDE_CHECK
set -u
check="$1"
fixture="$(cd "$(dirname "$0")" && pwd)/fixture"
failed=0

expect() {  # expect STATUS OUTPUT LAYER=BELOW...
  local status="$1" expected="$2"
  shift 2
  local output actual
  output="$(bash "$check" "$fixture" "$@")"
  actual=$?
  if [ "$actual" -ne "$status" ] || [ "$output" != "$expected" ]; then
    printf 'layers %s: exit %s, output:\n%s\nexpected exit %s and:\n%s\n' \
      "$*" "$actual" "$output" "$status" "$expected"
    failed=1
  fi
}

expect 1 "$fixture/low/low.h:3: low includes \"high/high.h\", but high is not below low (low may use: nothing)
1 include points up a layer" low= high=low
expect 0 "4 includes of core headers in 2 layers, all pointing down" low=high high=low

exit $failed
