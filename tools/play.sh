#!/bin/sh
# Builds the game (release) and starts it in its data folder. Warnings do not
# stop a player's build; the test build treats them as errors.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
ensure_packages $BUILD_PACKAGES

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
