#!/usr/bin/env bash
# demo.sh - builds everything, then runs the launcher from the sample
# installation set (build/win32/sample-set as its current directory) under Wine.
# With $DISPLAY: on that display, until you close it. Without: on a private
# Xvfb; saves build/demo/screenshot.png once the window is up, then closes it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/build.sh

set_dir=$root/build/win32/sample-set
demo=$root/build/demo
mkdir -p "$demo"
export WINEPREFIX=$demo/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "demo: making the Wine prefix (once)"
  env -u DISPLAY wineboot -i >/dev/null 2>&1
  wineserver -w
fi

if [ -n "${DISPLAY:-}" ]; then
  cd "$set_dir"
  exec wine explorer /desktop=TamberlodeDemo,1024x768 setup.exe
fi

xvfb_pid=
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
exec 3>"$demo/display.txt"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$demo/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$demo/display.txt" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$demo/display.txt")

(cd "$set_dir" && wine explorer /desktop=TamberlodeDemo,1024x768 setup.exe >"$demo/wine.log" 2>&1 &)
for _ in $(seq 200); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Tamberlode 2017 Setup"' && break
  sleep 0.1
done
xwininfo -root -tree | grep -q '"Tamberlode 2017 Setup"' || { echo "demo: the launcher window did not come up" >&2; exit 1; }
sleep 1  # let the first paint land
import -window root -crop 1024x768+0+0 "$demo/screenshot.png"
echo "demo: screenshot saved to build/demo/screenshot.png"
# Close as a user would: a click on the banner gives it the focus, then Esc.
read -r x y w h < <(xwininfo -root -tree | awk '/"Tamberlode 2017 Setup"/ {split($(NF-1), g, "[x+]"); print g[3], g[4], g[1], g[2]; exit}')
xdotool mousemove $((x + w / 2)) $((y + 100)) click 1 sleep 0.3 key Escape
sleep 1
exit 0
