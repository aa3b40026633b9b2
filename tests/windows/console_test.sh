#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command line as a Windows user types it, run under wine64 from the
# unpacked zip's folder: what cmd.exe starts for the bare name and that it is a
# console program, the output in a console (a pseudo-terminal, where wine's
# console shows what reached it), the exit status in %ERRORLEVEL%, redirection
# and a pipe, and Cyrillic arguments and texts intact.
#
# Usage: tests/windows/console_test.sh FOLDER
# Runs in a fresh wine prefix of its own, with HOME in a temporary folder, so
# neither the user's wine nor another run's processes are touched.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "${1:?usage: console_test.sh FOLDER}" && pwd)
wine=/usr/lib/wine/wine64
tmp=$(mktemp -d)
export WINEDEBUG=-all WINEARCH=win64 DISPLAY=
# A UTF-8 locale, so wine turns the arguments and the console's text into the
# same UTF-8 this script compares with.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export HOME=$tmp/home WINEPREFIX=$tmp/prefix WINEDLLOVERRIDES='mscoree,mshtml=,winemenubuilder.exe='
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$tmp"' EXIT
mkdir -p "$HOME"
"$wine" wineboot --init >/dev/null 2>&1 || true

# shellcheck source=checks.sh
. "$here/checks.sh"
checks_begin console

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
    *) fail_check "$name: cmd started \"$started\", not morvane-tabletki.com"; return ;;
  esac
  file=$folder/morvane-tabletki.com
  if [ "$(python3 "$here/winfiles.py" subsystem "$file")" = 3 ]; then
    pass "$name: cmd starts morvane-tabletki.com, a console program"
  else
    fail_check "$name: morvane-tabletki.com is not a console program"
  fi
}
check_started "in the folder" "$(started_by_cmd "$folder" 'morvane-tabletki --version')"
check_started "on PATH" "$(started_by_cmd "$tmp" "set PATH=$(winpath "$folder");%PATH%&& morvane-tabletki --version")"
if [ "$(python3 "$here/winfiles.py" subsystem "$folder/morvane-tabletki.exe")" = 2 ]; then
  pass "morvane-tabletki.exe is a GUI program"
else
  fail_check "morvane-tabletki.exe is not a GUI program"
fi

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
cd /d $(winpath "$folder")
morvane-tabletki --language ru calc 100 200 1000 10 --type "SpS D-grade"
echo status=%ERRORLEVEL%
morvane-tabletki --language ru calc 0 200 1000 10
echo status=%ERRORLEVEL%
morvane-tabletki --language ru calc 100 200 1000 10 --type "SpS D-grade" > $(winpath "$tmp/calc.txt")
echo status=%ERRORLEVEL%
morvane-tabletki calc 1 1 x 1 2> $(winpath "$tmp/error.txt")
echo status=%ERRORLEVEL%
morvane-tabletki calc 100 200 1000 10 > Z:\dev\full 2> NUL
echo status=%ERRORLEVEL%
morvane-tabletki compare 100 3000 300 30 | find "SS C-grade" > $(winpath "$tmp/pipe.txt")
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
printf '#!/bin/sh\nexec %q cmd /c %q\n' "$wine" "$(winpath "$tmp/session.bat")" >"$tmp/session.sh"
chmod +x "$tmp/session.sh"
timeout 120 script -qec "$tmp/session.sh" /dev/null </dev/null >"$tmp/console.raw" 2>&1 || true
# What the terminal shows: no cursor escapes, no carriage returns.
sed -e 's/\x1b\[[0-9;?]*[A-Za-z]//g' -e 's/\r//g' "$tmp/console.raw" >"$tmp/console.txt"
shown=$(sed '/^$/d' "$tmp/console.txt")
if [ "$shown" = "$expected_session" ]; then
  pass "a session in a console: lines, Cyrillic, %ERRORLEVEL% 0, 2 and 1"
else
  fail_check "a session in a console shows something else" "expected:" "$expected_session" "shown:" "$shown"
fi
# find reads its input in the console's code page and may write it back in
# another, so only the row's ASCII is compared here; the UTF-8 of a pipe is
# checked below.
pipe_line=$(tr -d '\r' <"$tmp/pipe.txt" 2>/dev/null || true)
if [[ $pipe_line =~ ^SS\ C-grade\ .*\ 11\.6666666666667\ +5\ +1\ +3500\ +5500\ .*\ 12$ ]]; then
  pass "a pipe in cmd into find"
else
  fail_check "a pipe in cmd into find gave \"$pipe_line\""
fi
if [ -f "$tmp/calc.txt" ] && [ "$(cat "$tmp/calc.txt")" = "$calc_lines" ] &&
  [ "$(tail -c 1 "$tmp/calc.txt" | od -An -c | tr -d ' ')" = '\n' ]; then
  pass "redirection to a file, UTF-8"
else
  fail_check "redirection to a file gave something else" "$(cat "$tmp/calc.txt" 2>/dev/null)"
fi
if grep -qxF "'x' is not a valid integer value." "$tmp/error.txt" 2>/dev/null; then
  pass "standard error redirected to a file"
else
  fail_check "standard error redirected: $(cat "$tmp/error.txt" 2>/dev/null)"
fi

# 3. Through the launcher, the program's own bytes: a long output redirected
#    is the same as the .exe's, and a Cyrillic argument comes back intact.
(cd "$folder" && "$wine" cmd /c "morvane-tabletki compare 100 3000 300 30 --json > $(winpath "$tmp/com.json")")
(cd "$folder" && "$wine" cmd /c "morvane-tabletki.exe compare 100 3000 300 30 --json > $(winpath "$tmp/exe.json")")
if [ -s "$tmp/exe.json" ] && cmp -s "$tmp/com.json" "$tmp/exe.json"; then
  pass "redirected output byte for byte as the program writes it ($(wc -c <"$tmp/exe.json") bytes)"
else
  fail_check "redirected output differs from the program's own"
fi
piped=$(cd "$folder" && "$wine" cmd /c 'morvane-tabletki --language ru compare 100 3000 300 30' | grep -F ' нет ' | grep -F 'SpS B-grade' |
  tr -d '\r' || true)
if [[ $piped =~ ^SpS\ B-grade\ +нет\ +30\ +30\ +2\ +9000\ +-1\.06581410364015E-12\ +Игрок\ болен\ +31$ ]]; then
  pass "a pipe out of cmd, UTF-8"
else
  fail_check "a pipe out of cmd gave \"$piped\""
fi
status=0
(cd "$folder" && "$wine" cmd /c 'morvane-tabletki calc 1 1 1 1 --type Блинчик' >/dev/null 2>"$tmp/type.txt") || status=$?
if [ "$status" -eq 2 ] && grep -q 'Блинчик' "$tmp/type.txt"; then
  pass "a Cyrillic argument reaches the program and its message"
else
  fail_check "a Cyrillic argument: status $status, message $(cat "$tmp/type.txt")"
fi

checks_end console_test.sh
