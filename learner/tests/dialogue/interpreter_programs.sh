#!/usr/bin/env bash
# consult and consultr as programs: their command line, missing and damaged
# files (an "ERROR: ..." line, exit 1), the end of the input before 'q'
# (exit 0), "discrete N" attributes and answers on a terminal in UTF-8.
#   interpreter_programs.sh BIN_DIR DIALOGUES_DIR
set -u
bin="$1"; dialogues="$2"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/interpreters.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
cp "$dialogues/tree-hard/rand.names" "$dialogues/tree-hard/rand.data" .
if ! "$bin/c4.5" -f rand > /dev/null || ! "$bin/c4.5rules" -f rand > /dev/null; then
  echo "FAIL: learner"; exit 1
fi
failures=0

fail() { echo "FAIL $1"; failures=$((failures + 1)); }

# expect LABEL STATUS EXPECTED-LAST-LINE INPUT PROGRAM ARGS...
expect() {
  local label="$1" want="$2" expected="$3" input="$4"; shift 4
  printf '%b' "$input" | timeout 20 "$bin/$@" > out.txt 2> err.txt
  local status=$?
  local last; last="$(tail -n 1 out.txt)"
  if [ $status -ne "$want" ] || [ "$last" != "$expected" ]; then
    fail "$label: exit $status (expected $want), last line: $last"
    echo "     expected: $expected"
  fi
}

for p in consult consultr; do
  # One case's answers: consult asks att1, att0, att2; consultr att1, att3.
  if [ $p = consult ]; then case1="3\nv1\n0.5\n"; else case1="5\n800\n"; fi
  expect "$p: missing names" 1 "ERROR: cannot open file none.names" "" $p -f none
  expect "$p: quits" 0 "Retry, new case or quit [r,n,q]: " "${case1}q\n" $p -f rand
  # The input ends before 'q': the dialogue ends with a line end, exit 0.
  expect "$p: end of input" 0 "Retry, new case or quit [r,n,q]: " "$case1" $p -f rand
  expect "$p: end of input at a question" 0 "att1: " "" $p -f rand
  expect "$p: end inside retries" 0 "Retry, new case or quit [r,n,q]: " \
    "${case1}x\n" $p -f rand
  expect "$p: help" 0 "Answers come one a line from standard input; 'q' after a decision quits." \
    "" $p --help
  # ARGUMENT | the first line on standard error, as the other tools say it
  for entry in "-x|unknown option '-x'" "--bogus|unknown option '--bogus'" \
               "-f|option -f needs a file stem" "extra|unexpected argument 'extra'" \
               "--stem=|the file stem is empty"; do
    bad="${entry%%|*}"; message="$p: ${entry#*|}"
    printf '' | "$bin/$p" $bad > out.txt 2> err.txt; status=$?
    [ $status -eq 2 ] && [ "$(head -n 1 err.txt)" = "$message" ] &&
      grep -q "^usage: $p " err.txt && [ ! -s out.txt ] ||
      fail "$p $bad: exit $status, $(head -n 1 err.txt)"
  done
  # Binary junk on standard input is only answers that are not understood.
  head -c 20000 /dev/urandom | timeout 20 "$bin/$p" -f rand > /dev/null 2>&1
  [ $? -eq 0 ] || fail "$p: random input"
done

cp rand.names other.names; cp rand.data other.data
expect "consult: missing tree" 1 "ERROR: cannot open file other.tree" "" consult -f other
expect "consultr: missing rules" 1 "ERROR: cannot open file other.rules" "" consultr -f other
sed 's/^rules \([0-9]*\)$/rules 99/' rand.rules > other.rules
expect "consultr: damaged rules" 1 \
  "ERROR: other.rules, line $(($(wc -l < rand.rules) - 1)): expected \"rule\"" "" consultr -f other
printf 'c0, c1, c2.\natt0: v0, v1.\n' > other.names
printf 'att%d: continuous.\n' 1 2 3 >> other.names
cp rand.tree other.tree
expect "consult: tree of other names" 1 \
  "ERROR: other.tree, line 3: the tree was made for different attributes (att0)" "" consult -f other

# "discrete N": the values get their codes from STEM.data, as for c4.5.
printf 'yes, no.\ncolour: discrete 3.\nsize: continuous.\n' > coll.names
for k in 1 2 3 4; do
  printf 'green, %d, no\nred, %d, yes\nblue, %d, maybe\n' $k $((k + 4)) $k
done > coll.data
sed -i 's/^yes, no\./yes, no, maybe./' coll.names
"$bin/c4.5" -f coll > /dev/null && "$bin/c4.5rules" -f coll > /dev/null ||
  fail "learner on discrete N"
expect "consult: discrete N" 0 "Retry, new case or quit [r,n,q]: " "green\nq\n" consult -f coll
grep -q "^	no" out.txt || fail "consult: discrete N decision: $(cat out.txt)"
expect "consult: discrete N names" 0 "colour: " "purple\n" consult -f coll
grep -q "Permissible values are green, red, blue" out.txt || fail "consult: discrete N values"

# On a terminal the dialogue is UTF-8; in a pipe, the bytes of the files.
printf 'sim, n\xe3o.\nCor: verde, lil\xe1s.\n' > pt.names
printf 'verde, sim\nlil\xe1s, n\xe3o\nverde, sim\nlil\xe1s, n\xe3o\n' > pt.data
"$bin/c4.5" -f pt > /dev/null || fail "learner on Windows-1252 names"
printf 'lil\xe1s\nq\n' | "$bin/consult" -f pt > out.txt
grep -q "$(printf '^\tn\xe3o')" out.txt || fail "consult: Windows-1252 in a pipe: $(cat -v out.txt)"
if command -v script > /dev/null; then
  printf 'lil\xc3\xa1s\nq\n' > answers.txt
  timeout 20 script -qec "$bin/consult -f pt" /dev/null < answers.txt > tty.txt 2>&1
  grep -q "$(printf 'n\xc3\xa3o')" tty.txt || fail "consult: UTF-8 on a terminal: $(cat -v tty.txt)"
fi

[ $failures -eq 0 ] && echo "all interpreter program checks passed"
exit $((failures > 0))
