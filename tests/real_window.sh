#!/bin/sh
# The game on the SDL backend in a real X server: its window appears under
# its name, a screenshot is taken, and SIGTERM closes it the ordinary way.
game="$1"
work="$2"
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb is not installed"; exit 77; }
command -v xdotool >/dev/null 2>&1 || { echo "SKIP: xdotool is not installed"; exit 77; }
mkdir -p "$work"
cd "$work" || exit 1

display=":$(( 90 + $$ % 100 ))"
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >xvfb.log 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null' EXIT
i=0
while ! DISPLAY="$display" xdotool getdisplaygeometry >/dev/null 2>&1; do
  i=$((i + 1))
  if [ $i -gt 300 ] || ! kill -0 $xvfb 2>/dev/null; then echo "SKIP: Xvfb could not start"; exit 77; fi
  sleep 0.1
done

DISPLAY="$display" SDL_AUDIODRIVER=dummy "$game" >game.log 2>&1 &
pid=$!
window=""
i=0
while [ -z "$window" ]; do
  window=$(DISPLAY="$display" xdotool search --name '^KORVANTIS$' 2>/dev/null | head -n 1)
  i=$((i + 1))
  if [ $i -gt 600 ] || ! kill -0 $pid 2>/dev/null; then
    echo "FAIL: no window named KORVANTIS"; cat game.log; kill $pid 2>/dev/null; exit 1
  fi
  sleep 0.1
done
echo "window $window"
sleep 0.5
if command -v xwd >/dev/null 2>&1; then
  DISPLAY="$display" xwd -root -silent >screen.xwd || { echo "FAIL: no screenshot"; kill $pid; exit 1; }
  [ -s screen.xwd ] || { echo "FAIL: empty screenshot"; kill $pid; exit 1; }
  echo "screenshot $(wc -c <screen.xwd) bytes"
fi
kill -TERM $pid
i=0
while kill -0 $pid 2>/dev/null; do
  i=$((i + 1))
  if [ $i -gt 300 ]; then echo "FAIL: the game did not close on SIGTERM"; kill -KILL $pid; exit 1; fi
  sleep 0.1
done
wait $pid
status=$?
cat game.log
[ $status -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "PASS"
