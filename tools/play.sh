#!/bin/sh
# Builds the game (release) and starts it in its data folder. Warnings do not
# stop a player's build; the test build treats them as errors.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
ensure_packages $BUILD_PACKAGES $RUN_PACKAGES
# An X server that was already running when the fonts were installed knows
# them only after a rehash (and their folder only when it existed at its
# start); without them the message boxes show no Japanese.
if [ -n "$DISPLAY" ] && command -v xset >/dev/null 2>&1; then
  fonts=/usr/share/fonts/X11/misc
  xset q 2>/dev/null | grep -q "$fonts" || xset +fp "$fonts" 2>/dev/null || true
  xset fp rehash 2>/dev/null || true
fi

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKORVANTIS_TESTS=OFF -DKORVANTIS_BENCH=OFF -DKORVANTIS_WERROR=OFF >/dev/null
cmake --build "$build" --target korvantis korvantis-data

# The placeholder data set is generated on the first start (and whenever the
# folder lacks it); it lives in the build folder and is never committed.
data="$build/data"
if [ ! -f "$data/key.ini" ]; then
  "$build/tools/korvantis_data/korvantis-data" "$data"
fi
cd "$data"
exec "$build/src/korvantis"
