#!/usr/bin/env bash
# The learner programs when what they print cannot be written (a full
# device, a pipe whose reader is gone): each must end with status 1 and
# "<program>: cannot write standard output" on standard error, never
# report success and never die of a signal.
#   output_errors.sh PROGRAM_DIR CASES_DIR
set -u
bin="$1"; cases="$2"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/learner-output.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
cp "$cases/plant-005/quarto.names" "$cases/plant-005/quarto.data" .
"$bin/c4.5" -f quarto > /dev/null && "$bin/c4.5rules" -f quarto > /dev/null || {
  echo "FAIL: the learner did not save its files"; exit 1; }
printf 'A\nB\nC\nA\nB\nC\nq\n' > answers.txt
mkfifo gone
failures=0

# expect LABEL PROGRAM ARGS... (standard input: answers.txt)
expect() {
  local label="$1" program="$2"; shift 2
  local target status message
  for target in full pipe; do
    if [ $target = full ]; then
      "$bin/$program" "$@" < answers.txt > /dev/full 2> err.txt
      status=$?
    else
      # A pipe without a reader: the fifo opened both ways, then a writer,
      # then the only reader closed.
      exec 3<> gone 4> gone 3<&-
      "$bin/$program" "$@" < answers.txt >&4 2> err.txt
      status=$?
      exec 4>&-
    fi
    message="$(cat err.txt)"
    if [ $status -ne 1 ] || [ "$message" != "$program: cannot write standard output" ]; then
      echo "FAIL $label to a $target output: exit $status, standard error: $message"
      failures=$((failures + 1))
    fi
  done
}

expect "tree" c4.5 -f quarto
expect "rules" c4.5rules -f quarto
expect "tree help" c4.5 --help
expect "rules help" c4.5rules --help
expect "tree dialogue" consult -f quarto
expect "rule dialogue" consultr -f quarto
expect "tree dialogue help" consult --help
expect "rule dialogue help" consultr --help

if [ $failures -ne 0 ]; then exit 1; fi
echo "every program reports its output lost"
