#!/bin/sh
# The game on the SDL backend in a real X server. Without any display to
# reach it says so and ends with a failure. Started in a folder without
# any of its data, it says so in a box and on standard error, naming the
# folder, and ends with a failure once the box is answered. On the
# placeholder data a sound effect that is not PCM brings up the sound
# device's message box at start-up: SIGTERM while that box is open ends the
# game at once, the ordinary way (status 0, nothing left half-written).
# Started again, its window appears under its name; the box's Japanese text
# must be drawn with the X server's Japanese font (judged by its screenshot
# against the same text drawn from that font), also when the environment
# names no UTF-8 locale, while its copy on standard error stays readable;
# Return closes the box and the game goes on; keys pressed through the X
# server take it from the title into a versus fight, where a screenshot must
# show the fight (not black, both full life bars green where they belong);
# Escape leaves the fight, button B the select screen, and SIGTERM then
# closes the game the ordinary way.
#   real_window.sh GAME DATA_SET SCREEN_PROBE WORK_FOLDER
# (DATA_SET: the generated placeholder data set, copied.)
game="$1"
data_set="$2"
probe="$3"
work="$4"
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb is not installed"; exit 77; }
command -v xdotool >/dev/null 2>&1 || { echo "SKIP: xdotool is not installed"; exit 77; }
command -v xwd >/dev/null 2>&1 || { echo "SKIP: xwd is not installed"; exit 77; }
command -v xwininfo >/dev/null 2>&1 || { echo "SKIP: xwininfo is not installed"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
[ -f "$data_set/key.ini" ] || { echo "FAIL: no placeholder data set in $data_set"; exit 1; }
cp -R "$data_set" data || { echo "FAIL: the data set was not copied"; exit 1; }
# The first sound effect becomes IEEE float: its format tag (the two bytes
# after "RIFF", the size, "WAVE", "fmt " and the chunk size) reads 3.
printf '\003\000' | dd of=data/wave/se/00.wav bs=1 seek=20 conv=notrunc 2>/dev/null
box_text="WAVEファイルはPCMフォーマットではありません"

# The server takes the first display that nobody holds, by lock file or by
# socket (other tests may run servers of their own on this machine), and
# writes its number once it accepts connections. It is kept from resetting
# each time its last client leaves (a game that ended, any xdotool call): a
# game starting during such a reset would find no display.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>display.txt >xvfb.log 2>&1 &
xvfb=$!
pid=""
cleanup() {
  # Asked to close first, the game takes its box's process down with it.
  if [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null; then
    i=0
    while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do i=$((i + 1)); sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
  fi
  kill $xvfb 2>/dev/null
  wait $xvfb 2>/dev/null
}
trap cleanup EXIT
i=0
while [ ! -s display.txt ]; do
  i=$((i + 1))
  if [ $i -gt 300 ] || ! kill -0 $xvfb 2>/dev/null; then echo "SKIP: Xvfb could not start"; cat xvfb.log; exit 77; fi
  sleep 0.1
done
display=":$(cat display.txt)"
x() { DISPLAY="$display" "$@"; }
i=0
while ! x xdotool getdisplaygeometry >/dev/null 2>&1; do
  i=$((i + 1))
  if [ $i -gt 300 ] || ! kill -0 $xvfb 2>/dev/null; then echo "SKIP: Xvfb could not start"; exit 77; fi
  sleep 0.1
done

log=game.log
fail() {
  echo "FAIL: $*"
  cat "$work/$log"
  exit 1
}

# The 320x240 picture is shown at the largest whole scale, centred: on this
# 800x600 screen twice as large from (80, 60). A game pixel's centre:
gx() { echo $((80 + 2 * $1 + 1)); }
gy() { echo $((60 + 2 * $1 + 1)); }

shot() { x xwd -root -silent >"$1" && [ -s "$1" ]; }
# One key at a time, held long enough for a frame to see it.
press() {
  for k in "$@"; do
    x xdotool keydown "$k"
    sleep 0.2
    x xdotool keyup "$k"
    sleep 0.3
  done
}
# Green dominates at a game pixel of the screenshot.
green_at() {
  "$probe" "$1" "$(gx "$2")" "$(gy "$3")" | awk 'NR == 3 && $4 > $3 + 40 && $4 > $5 + 40 { ok = 1 } END { exit !ok }'
}

# A box, a window captioned $1 and shown: its id and where it is on the
# screen. (Its window is named before it is moved into place and mapped.)
box_geometry() {
  x xwininfo -name "$1" 2>/dev/null | awk '/Window id:/ { id = $4 } /Absolute upper-left X:/ { x = $4 }
    /Absolute upper-left Y:/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 } /Map State:/ { m = $3 }
    END { if (w == "" || m != "IsViewable") exit 1; print id, x, y, w, h }'
}
# Waits for the box captioned $1 of the game started as $pid; its geometry is
# then in $box.
box_wait() {
  i=0
  while ! box=$(box_geometry "$1"); do
    i=$((i + 1))
    if [ $i -gt 600 ] || ! kill -0 $pid 2>/dev/null; then fail "no message box captioned $1"; fi
    sleep 0.1
  done
}
# Waits at most $1 tenths of a second for the game started as $pid to end;
# its exit status is then in $status.
end_wait() {
  i=0
  while kill -0 $pid 2>/dev/null; do
    i=$((i + 1))
    [ $i -gt "$1" ] && return 1
    sleep 0.1
  done
  wait $pid
  status=$?
  pid=""
  return 0
}

# Without a window manager the keyboard follows the pointer.
x xdotool mousemove 400 300

# No display to reach: the game says so on standard error and ends with a
# failure instead of running on unseen.
log=nodisplay.log
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR SDL_AUDIODRIVER=dummy "$game" >nodisplay.log 2>&1 &
pid=$!
end_wait 300 || fail "the game went on without a display"
[ $status -ne 0 ] || fail "a start without a display ended with status 0"
grep -qF "(no display to show the game on:" nodisplay.log || fail "the missing display is not reported"
echo "no display: reported, status $status"

# No data at all: one box, its copy on standard error, a failure.
log=empty.log
mkdir -p empty
(cd empty && DISPLAY="$display" SDL_AUDIODRIVER=dummy exec "$game") >empty.log 2>&1 &
pid=$!
box_wait ERROR
folder=$(cd empty && pwd -P)
grep -qF "[ERROR] No KORVANTIS data set in $folder:" empty.log || fail "the folder without data is not named"
grep -qF "korvantis-data FOLDER" empty.log || fail "the box does not say how a data set is made"
x xdotool search --name '^KORVANTIS$' >/dev/null 2>&1 && fail "a game window opened on a folder without data"
x xdotool windowfocus "${box%% *}"
press Return
end_wait 100 || fail "the game did not end once the box about the missing data was answered"
[ $status -ne 0 ] || fail "a start without data ended with status 0"
[ "$(grep -c 'No KORVANTIS data set' empty.log)" -eq 1 ] || fail "the missing data was reported more than once"
echo "a folder without data: reported, status $status"

# SIGTERM while the sound device's box is open: the game ends at once the
# ordinary way, and leaves its files as they were.
log=term.log
cp data/key.ini key.ini.before
(cd data && DISPLAY="$display" SDL_AUDIODRIVER=dummy exec "$game") >term.log 2>&1 &
pid=$!
box_wait DS
kill -TERM $pid
# It ends within about a second; the margin is for a machine busy with other
# builds, where the sanitizers' exit alone can take seconds.
end_wait 300 || fail "the game did not end within 30 s of SIGTERM while its message box was open"
echo "SIGTERM with the box open: ended after $i tenths of a second, status $status"
[ $status -eq 0 ] || fail "exit status $status after SIGTERM with the box open"
box_geometry DS >/dev/null && fail "the message box stayed after the game ended"
cmp -s key.ini.before data/key.ini || fail "key.ini changed"
[ -z "$(find data -name '*.tmp-*')" ] || fail "a file was left half-written: $(find data -name '*.tmp-*')"

# The C locale for everything: the game must still give its boxes UTF-8.
log=game.log
(cd data && DISPLAY="$display" SDL_AUDIODRIVER=dummy LC_ALL=C exec "$game") >game.log 2>&1 &
pid=$!
window=""
i=0
while [ -z "$window" ]; do
  window=$(x xdotool search --name '^KORVANTIS$' 2>/dev/null | head -n 1)
  i=$((i + 1))
  if [ $i -gt 600 ] || ! kill -0 $pid 2>/dev/null; then fail "no window named KORVANTIS"; fi
  sleep 0.1
done
echo "window $window"
# Without a window manager the keyboard follows the pointer.
x xdotool mousemove 400 300

box_wait DS
read -r box_id box_x box_y box_w box_h <<EOF
$box
EOF
echo "message box $box_id at $box_x,$box_y size ${box_w}x$box_h"
# The box may not be drawn yet when it first shows: a few screenshots.
i=0
while :; do
  sleep 0.5
  i=$((i + 1))
  shot box.xwd || fail "no screenshot of the message box"
  x "$probe" box.xwd text "$box_x" "$box_y" "$box_w" "$box_h" "$box_text" >box.txt
  result=$?
  [ $result -eq 0 ] && break
  [ $result -eq 4 ] && { cat box.txt; fail "the X server has no font to draw the box's Japanese text"; }
  [ $i -gt 60 ] && { cat box.txt; fail "the message box does not show its text in the font's glyphs"; }
done
cat box.txt
echo "message box readable"
grep -qxF "[DS] $box_text" game.log || fail "the standard error copy of the box is not its text"
# Return on the focused box closes it, and start-up goes on.
x xdotool windowfocus "$box_id"
press Return
i=0
while box_geometry DS >/dev/null; do
  i=$((i + 1))
  [ $i -gt 300 ] && fail "the message box did not close on Return"
  sleep 0.1
done

sleep 1.5
shot title.xwd || fail "no screenshot of the title"
# Title: down twice to versus, player 1's A.
press n n q
sleep 2
# Select: player 1 right twice to bix, A, then A for the first colour;
# player 2 right once to bix, A, A; then player 1 confirms the stage.
press j j q
sleep 1.2
press q
press Right p
sleep 1.2
press p
sleep 1
press q
sleep 1
press q

# The fight: wait for both life bars (full, green) with the fighters in view.
i=0
while :; do
  sleep 1
  i=$((i + 1))
  [ $i -gt 60 ] && fail "no fight on the screen after a minute"
  kill -0 $pid 2>/dev/null || fail "the game ended before the fight"
  shot fight.xwd || continue
  green_at fight.xwd 60 20 && green_at fight.xwd 240 20 && break
done
"$probe" fight.xwd "$(gx 60)" "$(gy 20)" "$(gx 240)" "$(gy 20)" >fight.txt
cat fight.txt
nonblack=$(awk '$1 == "nonblack" { print $2 }' fight.txt)
# Most of the 640x480 picture is drawn: the stage fills it.
[ "$nonblack" -gt 200000 ] || fail "the fight is mostly black ($nonblack pixels drawn)"
echo "fight on the screen"

# Escape leaves the fight for the select screen; B there goes back to the title.
press Escape
sleep 3
kill -0 $pid 2>/dev/null || fail "the game ended on leaving the fight"
press w
sleep 2
shot back.xwd || fail "no screenshot after the fight"

kill -TERM $pid
i=0
while kill -0 $pid 2>/dev/null; do
  i=$((i + 1))
  if [ $i -gt 300 ]; then echo "FAIL: the game did not close on SIGTERM"; kill -KILL $pid; exit 1; fi
  sleep 0.1
done
wait $pid
status=$?
pid=""
cat game.log
[ $status -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "PASS"
