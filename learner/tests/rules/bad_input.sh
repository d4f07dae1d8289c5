#!/usr/bin/env bash
# c4.5rules on damaged or missing input: each run must end with an ERROR:
# line naming the file (and line, where there is one), a non-zero exit
# status, and no crash or hang.
#   bad_input.sh C45RULES
set -u
rules="$1"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/c45rules-bad.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

names() {
  printf 'A_, B_, C_.\r\n\r\n'
  printf 'Sensor_1: A, B, C.\r\nSensor_2: A, B, C.\r\n'
}
data() { printf 'A, A, A_\r\nB, A, B_\r\nC, B, C_\r\nA, C, A_\r\n'; }
tree() {
  printf 'zemri-tree 1\nclasses 3\nattributes 2 d3 d3\n'
  printf 'D 0 3 0 0x1p+2 0x1p+1 0x1p+1 0x1p+0 0x1p+0\n'
  printf 'L 0 0x1p+1 0x0p+0 0x1p+1 0x0p+0 0x0p+0\n'
  printf 'L 1 0x1p+0 0x0p+0 0x0p+0 0x1p+0 0x0p+0\n'
  printf 'L 2 0x1p+0 0x0p+0 0x0p+0 0x0p+0 0x1p+0\n'
  printf 'end\n'
}
fresh() { rm -f q.*; names > q.names; data > q.data; tree > q.unpruned; }

failures=0
# expect NAME EXPECTED_ERROR_TEXT [OPTIONS...]: runs c4.5rules -f q in the
# current files and checks the last line and the exit status.
expect() {
  local what="$1" message="$2"; shift 2
  timeout 60 "$rules" -f q "$@" > out.txt 2> err.txt
  local status=$?
  local last
  last="$(grep -v "^usage:" out.txt | tail -n 1)"
  if [ $status -eq 0 ] || [ $status -ge 124 ] || [[ "$last" != "ERROR: "*"$message"* ]]; then
    echo "FAIL: $what: exit $status, last line: $last"
    failures=$((failures + 1))
  fi
}

fresh
timeout 60 "$rules" -f q > out.txt 2>&1 || { echo "FAIL: the good files do not run"; cat out.txt; exit 1; }
grep -q '^Default class: A_' out.txt || { echo "FAIL: unexpected output on the good files"; cat out.txt; exit 1; }

# Two trees: each processed, then the composite and the trial summary.
fresh; tree >> q.unpruned
if ! timeout 60 "$rules" -f q -a > out.txt 2>&1; then
  echo "FAIL: two good trees do not run"; cat out.txt; exit 1
fi
for line in 'Processing tree 1' 'Composite ruleset:' 'Trial   Size      Errors'; do
  if ! grep -qxF "$line" out.txt; then
    echo "FAIL: no line '$line' for two trees"; cat out.txt; exit 1
  fi
done

fresh; tree | head -n 5 >> q.unpruned;        expect "second tree truncated" "q.unpruned, line"
fresh; tree | sed 's/^L 2 /L 7 /' >> q.unpruned; expect "second tree damaged" "q.unpruned, line 15"
fresh; rm q.unpruned;                         expect "no tree file" "cannot open file q.unpruned"
fresh; head -n 5 q.unpruned > t; mv t q.unpruned; expect "truncated tree" "q.unpruned, line"
fresh; sed -i 's/d3 d3/d3 d4/' q.unpruned;    expect "tree for other attributes" "q.unpruned, line 3"
fresh; sed -i 's/^L 2 /L 7 /' q.unpruned;     expect "class out of range" "q.unpruned, line 7"
fresh; head -c 4000 /dev/urandom > q.unpruned; expect "binary tree file" "q.unpruned"
fresh; : > q.unpruned;                        expect "empty tree file" "q.unpruned"
fresh; { tree | head -n 3; printf 'D 0 3 0 '; head -c 10000000 /dev/zero | tr '\0' '7'; printf '\n'; } > q.unpruned
                                              expect "10 MB line in the tree" "q.unpruned, line 4"
fresh; rm q.names;                            expect "no names file" "cannot open file q.names"
fresh; printf 'A_, B_, C_.\nSensor_1 A, B, C.\n' > q.names; expect "missing colon" "q.names, line 2"
fresh; rm q.data;                             expect "no data file" "cannot open file q.data"
fresh; : > q.data;                            expect "empty data file" "q.data"
fresh; printf 'A, A, A_\nA, X, B_\n' > q.data; expect "undeclared value" "q.data, line 2"
fresh; printf 'A, A, A_\nA, B, D_\n' > q.data; expect "class not in the list" "q.data, line 2"
fresh;                                        expect "no test file for -u" "cannot open file q.test" -u
fresh;                                        expect "bad option" "unknown option" -z

# A tree far deeper than any c4.5 grows.
fresh
{ printf 'zemri-tree 1\nclasses 3\nattributes 2 d3 d3\n'
  for _ in $(seq 1 1500); do
    printf 'S 0 2 0 0x1p+2 0x1p+1 0x1p+1 0x1p+0 0x1p+0\nV 1 1\nV 2 2 3\n'
    printf 'L 0 0x1p+1 0x0p+0 0x1p+1 0x0p+0 0x0p+0\n'
  done
  printf 'L 0 0x1p+1 0x0p+0 0x1p+1 0x0p+0 0x0p+0\nend\n'; } > q.unpruned
expect "absurdly deep tree" "q.unpruned: the tree is deeper than"

if [ $failures -gt 0 ]; then exit 1; fi
echo "all bad inputs refused cleanly"
