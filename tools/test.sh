#!/bin/sh
# Builds the test configuration (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test. Exits non-zero on any failure.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
ensure_packages $BUILD_PACKAGES libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-apps

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANTIS_SANITIZE=ON >/dev/null
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
