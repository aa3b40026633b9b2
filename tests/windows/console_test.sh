#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line as a Windows user types it, run under wine64 from the
# unpacked zip's folder: what cmd.exe starts for the bare name and that it is a
# console program, the output in a console (a pseudo-terminal, where wine's
# console shows what reached it), the exit status in %ERRORLEVEL%, redirection
# and a pipe, and Cyrillic arguments and texts intact.
#
# Usage: tests/windows/console_test.sh FOLDER   (CTest runs it as
# windows_console_test)
# Runs in a fresh wine prefix of its own, with HOME in a temporary folder, so
# neither the user's wine nor another run's processes are touched. Stops at the
# first check that fails, with what it found, and exits 1.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "${1:?usage: console_test.sh FOLDER}" && pwd)
# shellcheck source=../../scripts/lib/wine.sh
. "$here/../../scripts/lib/wine.sh"
wine_fixed_layout "$@"
tmp=$(mktemp -d)
wine_use "$tmp/prefix"
trap 'wine_end; rm -rf "$tmp"' EXIT
export DISPLAY= HOME=$tmp/home
# A UTF-8 locale, so wine turns the arguments and the console's text into the
# same UTF-8 this script compares with.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$HOME"
wine_make_prefix

fail() {
  echo "console_test.sh: $1" >&2
  shift
  [ $# -eq 0 ] || printf '  %s\n' "$@" >&2
  exit 1
}

# The first program cmd starts for a command line, as wine's process trace
# names it (the trace of what cmd itself does, not a guess at its search).
started_by_cmd() {
  local dir=$1 line=$2
  (cd "$dir" && WINEDEBUG=+process "$wine" cmd /c "$line" 2>&1 >/dev/null) |
    sed -n 's/.*CreateProcessInternalW app L"\([^"]*morvane-tabletki[^"]*\)".*/\1/p' | head -n 1
}

# 1. What a bare "morvane-tabletki" starts, in the folder and with the folder
#    on PATH, is the console program; the window's .exe is a GUI program, so
#    a double-click or the Start menu opens no console.
check_started() {
  local name=$1 started=$2 file
  case ${started,,} in
    *\\morvane-tabletki.com) ;;
    *) fail "$name: cmd started \"$started\", not morvane-tabletki.com" ;;
  esac
  file=$folder/morvane-tabletki.com
  [ "$(python3 "$here/winfiles.py" subsystem "$file")" = 3 ] ||
    fail "$name: morvane-tabletki.com is not a console program"
}
check_started "in the folder" "$(started_by_cmd "$folder" 'morvane-tabletki --version')"
check_started "on PATH" "$(started_by_cmd "$tmp" "set PATH=$(wine_path "$folder");%PATH%&& morvane-tabletki --version")"
[ "$(python3 "$here/winfiles.py" subsystem "$folder/morvane-tabletki.exe")" = 2 ] ||
  fail "morvane-tabletki.exe is not a GUI program"

# 2. A session in a console: the lines where they were typed, each status in
#    %ERRORLEVEL% after its own command (1: the output could not be written to
#    a full disk, wine's Z:\dev\full), redirection and a pipe; in Russian, for
#    the Cyrillic, whatever the language of wine's Windows.
calc_lines='Себестоимость одной таблетки, аден: 5
Ресурсов надо, руды: 30
Ресурсов надо, кристаллов: 10
Стоимость всех таблеток, аден: 5000
Навар, аден: 5000
Диагноз: Иди банчить'
cat >"$tmp/session.bat" <<BAT
@echo off
cd /d $(wine_path "$folder")
morvane-tabletki --language ru calc 100 200 1000 10 --type "SpS D-grade"
echo status=%ERRORLEVEL%
morvane-tabletki --language ru calc 0 200 1000 10
echo status=%ERRORLEVEL%
morvane-tabletki --language ru calc 100 200 1000 10 --type "SpS D-grade" > $(wine_path "$tmp/calc.txt")
echo status=%ERRORLEVEL%
morvane-tabletki calc 1 1 x 1 2> $(wine_path "$tmp/error.txt")
echo status=%ERRORLEVEL%
morvane-tabletki calc 100 200 1000 10 > Z:\dev\full 2> NUL
echo status=%ERRORLEVEL%
morvane-tabletki compare 100 3000 300 30 | find "SS C-grade" > $(wine_path "$tmp/pipe.txt")
echo status=%ERRORLEVEL%
BAT
expected_session="$calc_lines
status=0
Данные введены некорректно. Заряжай мозги!
status=2
status=0
status=2
status=1
status=0"
# script gives wine a terminal, so cmd and the program get a real console.
printf '#!/bin/sh\nexec %q cmd /c %q\n' "$wine" "$(wine_path "$tmp/session.bat")" >"$tmp/session.sh"
chmod +x "$tmp/session.sh"
timeout 120 script -qec "$tmp/session.sh" /dev/null </dev/null >"$tmp/console.raw" 2>&1 || true
# What the terminal shows: no cursor escapes, no carriage returns.
sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$tmp/console.raw" >"$tmp/console.txt"
shown=$(sed '/^$/d' "$tmp/console.txt")
[ "$shown" = "$expected_session" ] ||
  fail "a session in a console shows something else" "expected:" "$expected_session" "shown:" "$shown"
# find reads its input in the console's code page and may write it back in
# another, so only the row's ASCII is compared here; the UTF-8 of a pipe is
# checked below.
pipe_line=$(tr -d '\r' <"$tmp/pipe.txt" 2>/dev/null || true)
[[ $pipe_line =~ ^SS\ C-grade\ .*\ 11\.6666666666667\ +5\ +1\ +3500\ +5500\ .*\ 12$ ]] ||
  fail "a pipe in cmd into find gave \"$pipe_line\""
[ -f "$tmp/calc.txt" ] && [ "$(cat "$tmp/calc.txt")" = "$calc_lines" ] &&
  [ "$(tail -c 1 "$tmp/calc.txt" | od -An -c | tr -d ' ')" = '\n' ] ||
  fail "redirection to a file gave something else" "$(cat "$tmp/calc.txt" 2>/dev/null)"
grep -qxF "'x' is not a valid integer value." "$tmp/error.txt" 2>/dev/null ||
  fail "standard error redirected: $(cat "$tmp/error.txt" 2>/dev/null)"

# 3. Through the launcher, the program's own bytes: a long output redirected
#    is the same as the .exe's, and a Cyrillic argument comes back intact.
(cd "$folder" && "$wine" cmd /c "morvane-tabletki compare 100 3000 300 30 --json > $(wine_path "$tmp/com.json")")
(cd "$folder" && "$wine" cmd /c "morvane-tabletki.exe compare 100 3000 300 30 --json > $(wine_path "$tmp/exe.json")")
[ -s "$tmp/exe.json" ] && cmp -s "$tmp/com.json" "$tmp/exe.json" ||
  fail "redirected output differs from the program's own"
piped=$(cd "$folder" && "$wine" cmd /c 'morvane-tabletki --language ru compare 100 3000 300 30' | grep -F ' нет ' | grep -F 'SpS B-grade' |
  tr -d '\r' || true)
[[ $piped =~ ^SpS\ B-grade\ +нет\ +30\ +30\ +2\ +9000\ +-1\.06581410364015E-12\ +Игрок\ болен\ +31$ ]] ||
  fail "a pipe out of cmd gave \"$piped\""
status=0
(cd "$folder" && "$wine" cmd /c 'morvane-tabletki calc 1 1 1 1 --type Блинчик' >/dev/null 2>"$tmp/type.txt") || status=$?
[ "$status" -eq 2 ] && grep -q 'Блинчик' "$tmp/type.txt" ||
  fail "a Cyrillic argument: status $status, message $(cat "$tmp/type.txt")"

