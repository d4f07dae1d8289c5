#!/usr/bin/env bash
# The command lines of c4.5 and c4.5rules: -h and --help print the usage
# text alone and exit 0; a bad option prints the header, the ERROR: line and
# then the usage line, and exits 1, in both programs alike.
#   command_lines.sh C45 C45RULES
set -u
c45="$1"; rules="$2"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/c45-command-lines.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
failures=0

# PROGRAM | ARGUMENTS | STATUS | FIRST LINE | LAST LINE (first and last non-empty lines)
cases=(
  "c4.5|--help|0|usage: c4.5 [-f stem] [-u] [-g] [-s] [-m cases] [-c cf] [-v level] [-p] [-t trials] [-w window] [-i increment] [-b]|  -h, --help    this text"
  "c4.5|-h|0|usage: c4.5 [-f stem] [-u] [-g] [-s] [-m cases] [-c cf] [-v level] [-p] [-t trials] [-w window] [-i increment] [-b]|  -h, --help    this text"
  "c4.5|-f q --help|0|usage: c4.5 [-f stem] [-u] [-g] [-s] [-m cases] [-c cf] [-v level] [-p] [-t trials] [-w window] [-i increment] [-b]|  -h, --help    this text"
  "c4.5|-q|1|Zemri+ c4.5 decision tree learner|usage: c4.5 [-f stem] [-u] [-g] [-s] [-m cases] [-c cf] [-v level] [-p] [-t trials] [-w window] [-i increment] [-b]"
  "c4.5rules|--help|0|usage: c4.5rules [-f stem] [-u] [-a] [-c cf] [-F level] [-r redundancy] [-v level]|  -h, --help    this text"
  "c4.5rules|-h|0|usage: c4.5rules [-f stem] [-u] [-a] [-c cf] [-F level] [-r redundancy] [-v level]|  -h, --help    this text"
  "c4.5rules|-q|1|Zemri+ c4.5rules rule generator (C4.5 rule induction)|usage: c4.5rules [-f stem] [-u] [-a] [-c cf] [-F level] [-r redundancy] [-v level]"
  "c4.5rules|-c|1|Zemri+ c4.5rules rule generator (C4.5 rule induction)|usage: c4.5rules [-f stem] [-u] [-a] [-c cf] [-F level] [-r redundancy] [-v level]"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r program arguments status first last <<< "$entry"
  if [ "$program" = c4.5 ]; then binary="$c45"; else binary="$rules"; fi
  # shellcheck disable=SC2086
  timeout 60 "$binary" $arguments > out.txt 2> err.txt
  got=$?
  got_first="$(grep -v '^$' out.txt | head -n 1)"
  got_last="$(grep -v '^$' out.txt | tail -n 1)"
  if [ $got -ne "$status" ] || [ "$got_first" != "$first" ] || [ "$got_last" != "$last" ] || [ -s err.txt ]; then
    echo "FAIL $program $arguments: exit $got (expected $status)"
    echo "     first line: $got_first"
    echo "     last line:  $got_last"
    failures=$((failures + 1))
  fi
  # A bad option names itself on the line before the usage.
  if [ "$status" -eq 1 ] && ! grep -v '^$' out.txt | tail -n 2 | head -n 1 | grep -q '^ERROR: '; then
    echo "FAIL $program $arguments: no ERROR: line before the usage"
    failures=$((failures + 1))
  fi
done

if [ $failures -ne 0 ]; then exit 1; fi
echo "command lines as expected"
