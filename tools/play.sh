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
cmake --build "$build"

data="$build/data"
mkdir -p "$data"
cd "$data"
exec "$build/src/korvantis"
