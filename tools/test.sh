#!/bin/sh
# Builds the test configuration (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test, then the fuzz targets for a bounded number of inputs
# (tools/fuzz.sh; KORVANTIS_FUZZ=0 leaves them out). Exits non-zero on any
# failure.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
ensure_packages $BUILD_PACKAGES $FUZZ_PACKAGES libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-apps

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANTIS_SANITIZE=ON >/dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
if [ "${KORVANTIS_FUZZ:-1}" != 0 ]; then
  sh "$root/tools/fuzz.sh" "$build/tools/korvantis_data/korvantis-data"
fi
