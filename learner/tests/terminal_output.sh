#!/usr/bin/env bash
# c4.5 and c4.5rules on names in Windows-1252: in a pipe they print the
# files' own bytes (what the window reads); on a terminal, UTF-8.
#   terminal_output.sh BIN_DIR
set -u
bin="$1"
command -v script > /dev/null || { echo "no script program: skipped"; exit 77; }
scratch="$(mktemp -d "${TMPDIR:-/tmp}/c45-terminal.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
printf 'sim, n\xe3o.\nCor: verde, lil\xe1s.\n' > pt.names
printf 'verde, sim\nlil\xe1s, n\xe3o\nverde, sim\nlil\xe1s, n\xe3o\n' > pt.data
failures=0

# PROGRAM | A LINE IT PRINTS, as printf writes it
cases=(
  'c4.5|Cor = lil\xe1s: n\xe3o (2.0)'
  'c4.5rules|\t    2     \t(b): class n\xe3o'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r program line <<< "$entry"
  pipe_line="$(printf "$line")"
  tty_line="$(printf "$line" | iconv -f WINDOWS-1252 -t UTF-8)"
  "$bin/$program" -f pt > pipe.txt 2>&1
  timeout 60 script -qec "$bin/$program -f pt" /dev/null < /dev/null > tty.txt 2>&1
  tr -d '\r' < tty.txt > tty-lf.txt
  if ! grep -qxF "$pipe_line" pipe.txt; then
    echo "FAIL $program in a pipe: no line $(printf '%s' "$pipe_line" | cat -v)"
    failures=$((failures + 1))
  fi
  if ! grep -qxF "$tty_line" tty-lf.txt; then
    echo "FAIL $program on a terminal: no line $tty_line"; cat -v tty-lf.txt | head -n 40
    failures=$((failures + 1))
  fi
done

# A file stem typed in UTF-8 stays as it was typed.
cp pt.names "p$(printf '\xc3\xa9').names"; cp pt.data "p$(printf '\xc3\xa9').data"
timeout 60 script -qec "$bin/c4.5 -f p$(printf '\xc3\xa9')" /dev/null < /dev/null > tty.txt 2>&1
if ! tr -d '\r' < tty.txt | grep -qxF "$(printf '\tFile stem <p\xc3\xa9>')"; then
  echo "FAIL c4.5 on a terminal: the UTF-8 stem is not shown as typed"; cat -v tty.txt | head -n 10
  failures=$((failures + 1))
fi

if [ $failures -ne 0 ]; then exit 1; fi
echo "UTF-8 on a terminal, the files' bytes in a pipe"
