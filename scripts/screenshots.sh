#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Photographs the program's windows under a private Xvfb (1024x768x24), with
# openbox drawing the title bars when it is installed: main.png, message-box.png,
# input-error.png, about.png and comparison.png (after a calculation) in
# Russian, and main-en.png, the main window in English.
# Usage: scripts/screenshots.sh [-B BUILD_DIR] [--windows | --web] [OUT_DIR]
#   BUILD_DIR  where the program was built (default build/release, as
#              scripts/run.sh builds it)
#   --windows  the Windows build from scripts/windows.sh instead, under wine64:
#              the main window only, as windows-main.png and windows-main-en.png
#   --web      the browser edition from scripts/web.sh in headless Chromium instead:
#              web.png (a desktop browser) and web-phone.png (360 x 740), and
#              web-en.png and web-phone-en.png in English
#   OUT_DIR    where the pictures go (default docs/screenshots)
set -euo pipefail
usage="scripts/screenshots.sh [-B BUILD_DIR] [--windows | --web] [OUT_DIR]"
. "$(dirname "$0")/common.sh"

build=$release_build
shots="$root/docs/screenshots"
windows=0
web=0
while [ $# -gt 0 ]; do
  case "$1" in
    -B)
      [ -n "${2:-}" ] || usage_error "-B needs a build directory"
      build=$2
      shift 2
      ;;
    --windows) windows=1; shift ;;
    --web) web=1; shift ;;
    -h | --help) sed -n '3,15s/^# \{0,1\}//p' "$0"; exit 0 ;;
    -*) usage_error "unknown option $1" ;;
    *) shots=$1; shift ;;
  esac
done

# The site of scripts/web.sh, photographed by headless Chromium; no X display.
web_screenshots() {
  [ -f "$root/build/web/site/index.html" ] || fail "the browser edition is not built; build it with scripts/web.sh"
  [ -x /usr/bin/chromedriver ] || fail "Chromium's WebDriver is missing; install it with scripts/deps.sh --web"
  mkdir -p "$shots"
  /usr/bin/python3 "$root/web/screenshots.py" "$root/build/web/site" "$shots"
}
if [ "$web" -eq 1 ]; then
  web_screenshots
  exit 0
fi

# The unpacked zip of scripts/windows.sh, run by wine64 in a prefix of its own,
# made as the tests' are; wine passes no QT_* variables, and the program finds
# its platform plugin beside itself.
windows_program() {
  # shellcheck source=windows/lib.sh
  . "$root/scripts/windows/lib.sh"
  # shellcheck source=lib/wine.sh
  . "$root/scripts/lib/wine.sh"
  wine_fixed_layout "${script_args[@]}"
  exe=$(find "$out/stage" -mindepth 2 -maxdepth 2 -name morvane-tabletki.exe 2>/dev/null | head -n1)
  [ -n "$exe" ] || fail "the Windows build is missing; make it with scripts/windows.sh"
  launcher=("$wine")
  [ -x "$wine" ] || fail "wine64 is missing; install it with scripts/deps.sh --windows"
  prefix=windows-
  wine_use "$out/screenshots-prefix"
  wine_make_prefix || fail "no wine prefix"
  session_end=wine_end
}

exe="$build/app/morvane-tabletki"
launcher=()
prefix=
session_end=
if [ "$windows" -eq 1 ]; then
  windows_program
else
  [ -x "$exe" ] || fail "$exe is not built; build it with scripts/run.sh, or with
  cmake -S $root -B $build -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build $build"
fi
for tool in Xvfb xdotool xprop xwininfo import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing; install it with scripts/deps.sh --xvfb"
done
mkdir -p "$shots"

main_title='Morvane II: Расчёт таблеток'
main_title_en='Morvane II: Shot Calculator'
error_title='Ошибка ввода данных'
about_title='Шеф-повары кухни Morvane 2'
compare_title='Все типы таблеток'

# shellcheck source=lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
# wine's programs end before the display.
xvfb_temp_dir $session_end
tmp=$xvfb_dir

xvfb_start "$tmp" || fail "no X display"
frame=()
wm=0
xvfb_start_wm "$tmp" || wm=$?
case $wm in
  0) frame=(-frame) ;;
  2) echo "screenshots.sh: openbox is not installed; the windows are shot without title bars" >&2 ;;
  *) fail "no window manager" ;;
esac

# xdotool search walks the window tree, and a window going away under it is
# an X error that ends it; so it is asked again rather than left to --sync.
titled() {
  { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; } | head -n1
}

# The message box is the program's one dialog: the other windows are normal
# top-level windows, so its type finds it whatever its title says.
message_box() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null || true); do
    if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'; then
      echo "$id"
      return 0
    fi
  done
}

# window WHAT FINDER [ARGUMENT]: prints the id of the visible window that
# FINDER finds, waiting for it; WHAT names it in the failure.
window() {
  local what=$1 id _
  shift
  for _ in $(seq 200); do
    id=$("$@")
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$program" 2>/dev/null || { cat "$tmp/program.log" >&2; fail "the program ended"; }
    sleep 0.1
  done
  fail "no $what appeared within 20 s"
}

# gone WHAT FINDER [ARGUMENT]: waits until the window FINDER finds is gone.
gone() {
  local what=$1 _
  shift
  for _ in $(seq 100); do
    [ -z "$("$@")" ] && return 0
    sleep 0.1
  done
  fail "the $what did not close"
}

focus() {
  if [ ${#frame[@]} -gt 0 ]; then
    xdotool windowactivate --sync "$1"
  else
    xdotool windowfocus --sync "$1"
  fi
}

# Clicks at $2,$3 in the client area of window $1.
click() {
  xdotool mousemove --sync --window "$1" "$2" "$3" click 1
}

# Captures window $1 (with its frame under a window manager) into $2.
capture() {
  import -window "$1" "${frame[@]}" "$2"
}

# Writes the capture $1 as $2 in the output directory, without time stamps, so
# an unchanged window gives an unchanged file.
save() {
  convert "$1" -strip -define png:exclude-chunks=date,time "$shots/$prefix$2"
  echo "$shots/$prefix$2"
}

# Waits until two captures of window $1 a moment apart agree, so no shot
# catches a window half painted; leaves the capture in $tmp/stable.ppm.
settle() {
  local now="$tmp/now.ppm" _
  capture "$1" "$tmp/stable.ppm"
  for _ in $(seq 20); do
    sleep 0.2
    capture "$1" "$now"
    cmp -s "$tmp/stable.ppm" "$now" && return 0
    mv "$now" "$tmp/stable.ppm"
  done
}

shoot() {
  settle "$1"
  save "$tmp/stable.ppm" "$2"
}

# Like shoot, for a window whose focused edit has a blinking text cursor: the
# cursor is all that changes in a settled window, so of captures over more
# than one blink the darkest is one that shows it. The whole capture is
# weighed, since where the client area lies in it depends on who draws the
# frame (the window manager, or wine itself).
shoot_with_cursor() {
  local best="$tmp/stable.ppm" darkest=2 mean i
  settle "$1"
  for i in $(seq 8); do
    capture "$1" "$tmp/blink$i.ppm"
    mean=$(convert "$tmp/blink$i.ppm" -precision 15 -format '%[fx:mean]' info:)
    if awk -v a="$mean" -v b="$darkest" 'BEGIN { exit !(a + 0 < b + 0) }'; then
      darkest=$mean
      best="$tmp/blink$i.ppm"
    fi
    sleep 0.15
  done
  save "$best" "$2"
}

# Client-area places of the controls used: a 5-pixel margin, then the layout.
edit1=(269 85 113 21)
button1=(181 225)
button3=(457 225)

# The main window in English first, by itself; then every window in Russian.
# Each in its language whatever the languages of the user or of wine's Windows.
"${launcher[@]}" "$exe" --language en >"$tmp/program.log" 2>&1 &
program=$!
xvfb_track "$program"
main=$(window "English main window" titled "$main_title_en")
shoot_with_cursor "$main" main-en.png
kill "$program"
wait "$program" 2>/dev/null || true
gone "English main window" titled "$main_title_en"

"${launcher[@]}" "$exe" --language ru >"$tmp/program.log" 2>&1 &
program=$!
xvfb_track "$program"
main=$(window "main window" titled "$main_title")
shoot_with_cursor "$main" main.png
# Under wine the main window is the picture wanted; wine's windows in our
# prefix are not managed (Managed=N), so the window manager cannot activate
# them for the clicks below.
[ "$windows" -eq 1 ] && exit 0

# Every edit empty: the first one fails to convert.
focus "$main"
click "$main" "${button1[@]}"
box=$(window "message box" message_box)
shoot "$box" message-box.png
focus "$box"
xdotool key Return
gone "message box" message_box

focus "$main"
click "$main" $((edit1[0] + edit1[2] / 2)) $((edit1[1] + edit1[3] / 2))
xdotool type 0
xdotool key Tab
xdotool type 1
xdotool key Tab
xdotool type 1
click "$main" "${button1[@]}"
error=$(window "input error window" titled "$error_title")
shoot "$error" input-error.png
focus "$error"
xdotool key Return
gone "input error window" titled "$error_title"

focus "$main"
click "$main" "${button3[@]}"
about=$(window "about window" titled "$about_title")
shoot "$about" about.png
focus "$about"
xdotool key Return
gone "about window" titled "$about_title"

# A calculation at everyday prices, then the comparison by its shortcut.
focus "$main"
click "$main" $((edit1[0] + edit1[2] / 2)) $((edit1[1] + edit1[3] / 2))
xdotool key ctrl+a
xdotool type 100
xdotool key Tab
xdotool type 3000
xdotool key Tab
xdotool type 300
xdotool key Tab
xdotool type 30
click "$main" "${button1[@]}"
xdotool key ctrl+t
comparison=$(window "comparison window" titled "$compare_title")
shoot "$comparison" comparison.png
focus "$comparison"
xdotool key Escape
gone "comparison window" titled "$compare_title"

kill -0 "$program" 2>/dev/null || { cat "$tmp/program.log" >&2; fail "the program ended before the last shot"; }
# Closing the main window ends the program; without a window manager to ask
# it to close, the clean-up ends it.
if [ ${#frame[@]} -gt 0 ]; then
  focus "$main"
  xdotool key alt+F4
  status=0
  timeout 10 tail --pid="$program" -f /dev/null || fail "the program did not end when its main window closed"
  wait "$program" || status=$?
  [ "$status" -eq 0 ] || { cat "$tmp/program.log" >&2; fail "the program ended with exit code $status"; }
fi
# A warning, such as a missing window font, shows in the pictures too.
if [ -s "$tmp/program.log" ]; then
  echo "screenshots.sh: the program wrote:" >&2
  cat "$tmp/program.log" >&2
fi
