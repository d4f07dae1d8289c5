#!/usr/bin/env bash
# The c4.5 program on bad command lines and damaged files: each must end
# with an "ERROR: ..." line and a non-zero exit status, never a crash.
#   program_errors.sh C45 CASES_DIR
set -u
c45="$1"; cases="$2"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/c45-errors.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
cp "$cases/plant-005/quarto.names" "$cases/plant-005/quarto.data" .
failures=0

# expect LABEL EXPECTED-LAST-LINE ARGS...
expect() {
  local label="$1" expected="$2"; shift 2
  timeout 60 "$c45" "$@" > out.txt 2>&1
  local status=$?
  local last; last="$(grep -v '^usage:' out.txt | tail -n 1)"
  if [ $status -eq 0 ] || [ $status -ge 124 ] || [ "$last" != "$expected" ]; then
    echo "FAIL $label: exit $status, last line: $last"
    echo "     expected: $expected"
    failures=$((failures + 1))
  fi
}

expect "missing names" "ERROR: cannot open file nothing.names" -f nothing
expect "missing test file" "ERROR: cannot open file quarto.test" -f quarto -u
expect "bad -m" "ERROR: option -m needs a whole number from 1 to 1000000, not 'x'" -f quarto -m x
expect "bad -c" "ERROR: option -c needs a certainty factor from 0.001 to 100 (per cent), not '0'" -f quarto -c 0
expect "unknown option" "ERROR: unknown option '-q'" -f quarto -q
illegal="$(printf '\t** illegal value **')"
expect "no trials" "$illegal" -f quarto -t 0
expect "too many trials" "$illegal" -f quarto -t 10001
expect "trials not a number" "$illegal" -f quarto -t x
expect "no window" "$illegal" -f quarto -w 0
expect "window too large" "$illegal" -f quarto -w 1000001
expect "no increment" "$illegal" -f quarto -b -i 0
expect "window above the cases" "ERROR: the initial window of 16 cases (-w) is larger than the 15 training cases" \
  -f quarto -w 16

: > empty.names
expect "empty names" "ERROR: empty.names, line 1: no class names (the file is empty)" -f empty

cp quarto.names nodata.names; : > nodata.data
expect "empty data" "ERROR: nodata.data: no cases" -f nodata

cp quarto.names bad.names; { head -n 3 quarto.data; printf 'A, B, Z, A, A, A, A_\r\n'; } > bad.data
expect "undeclared value" "ERROR: bad.data, line 4: case 4: value 'Z' of attribute Sensor_3 is not declared" -f bad

printf 'A_, B_.\r\nSensor_1 A, B.\r\n' > colon.names; cp quarto.data colon.data
expect "missing colon" "ERROR: colon.names, line 2: colon expected after attribute name Sensor_1 A" -f colon

cp quarto.names cls.names; { head -n 2 quarto.data; printf 'A, B, C, A, A, A, D_\r\n'; } > cls.data
expect "class not in list" "ERROR: cls.data, line 3: case 3: class 'D_' is not in the class list" -f cls

cp quarto.names long.names
{ head -n 1 quarto.data; head -c 10485760 /dev/zero | tr '\0' 'A'; printf ', A, A, A, A, A, A_\n'; } > long.data
expect "10 MB line" "ERROR: long.data, line 2: case 2: value 'AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA...' of attribute Sensor_1 is not declared" -f long

cp quarto.names bin.names; head -c 4096 /dev/urandom | tr -d ',\n' | sed 's/^/\x01/' > bin.data
expect "binary data" "ERROR: bin.data, line 1: unexpected byte 0x01 (binary data?)" -f bin

if [ $failures -ne 0 ]; then exit 1; fi
echo "all error cases reported"
