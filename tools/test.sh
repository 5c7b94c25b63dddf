#!/bin/sh
# Builds the test configuration (AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs every test, then the fuzz targets for a bounded number of inputs
# (tools/fuzz.sh; KORVANTIS_FUZZ=0 leaves them out). Exits non-zero on any
# failure.
#
# The configuration is built clean in CI, so it is made cheap to build:
# unity translation units (one per run of files of a folder), and line
# tables only for debug information (-g1), which is what the sanitizers'
# reports need for file and line. It is built with clang, which compiles the
# tests' own code, the bulk of the build, in well under half of g++'s time
# under the sanitizers (g++ builds every other configuration, and the game
# answers to both compilers' warnings), and linked with lld. The game's own
# library is built at -O1, where its fights, most of the tests' running
# time, go about twice as fast.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
ensure_packages $BUILD_PACKAGES $RUN_PACKAGES $FUZZ_PACKAGES lld libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xdotool x11-apps x11-utils

build="$root/build/test"
# A folder configured before with another compiler is configured anew: cmake
# would drop its cache itself, and with it the options below.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang++$' "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANTIS_SANITIZE=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DKORVANTIS_GAME_OPTIMIZE=-O1 >/dev/null
# The benchmarks are built (so that they keep compiling) but not run.
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
if [ "${KORVANTIS_FUZZ:-1}" != 0 ]; then
  sh "$root/tools/fuzz.sh" "$build/tests/placeholder_data"
fi
