#!/bin/sh
# Builds the fuzz targets (tests/fuzz: libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, built with clang into build/fuzz) and runs each
# for a bounded number of inputs from a fixed seed, starting from files of the
# placeholder data set. Exits non-zero when a target finds a fault; the input
# is then kept in build/fuzz/findings.
#
#   tools/fuzz.sh [GENERATOR | DATA_SET]
#
# GENERATOR is the korvantis-data program that writes the placeholder data set
# (default: the test build's, built when missing); DATA_SET a folder that holds
# the set already (the test build's tests/placeholder_data). FUZZ_RUNS scales
# the number of inputs (default 1, i.e. about half a minute in all on two
# cores: the targets run side by side, one per core).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/packages.sh"
ensure_packages $BUILD_PACKAGES $FUZZ_PACKAGES

build="$root/build/fuzz"
generator=${1:-"$root/build/test/tools/korvantis_data/korvantis-data"}
if [ -f "$generator/key.ini" ]; then
  data="$generator"
elif [ ! -x "$generator" ]; then
  test_build="$root/build/test"
  cmake -S "$root" -B "$test_build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVANTIS_SANITIZE=ON >/dev/null
  cmake --build "$test_build" --target korvantis-data
  generator="$test_build/tools/korvantis_data/korvantis-data"
fi

launcher=""
command -v ccache >/dev/null 2>&1 && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"
# shellcheck disable=SC2086
cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ $launcher >/dev/null
cmake --build "$build"

# Seeds: files of the placeholder data set, the large sheets cut to their
# first pictures or patterns.
rm -rf "$build/seeds"
if [ -z "${data:-}" ]; then
  data="$build/data"
  rm -rf "$data"
  "$generator" "$data" >/dev/null
fi
seeds="$build/seeds"
mkdir -p "$seeds/picture_fuzz" "$seeds/pattern_fuzz" "$seeds/wave_fuzz" "$seeds/replay_fuzz" \
  "$seeds/key_ini_fuzz" "$seeds/record_fuzz"
cp "$data/system/bg/bg01/000.dat" "$seeds/picture_fuzz/stage-animation.dat"
cp "$data/system/stage/06.dat" "$seeds/picture_fuzz/stage-preview.dat"
cp "$data/bix/bix1.pal" "$seeds/picture_fuzz/palette.pal"
head -c 12000 "$data/system/effect/effect.dat" >"$seeds/picture_fuzz/effect-sheet.dat"
head -c 12000 "$data/bix/bix.dat" >"$seeds/picture_fuzz/character-sheet.dat"
cp "$data/system/bg/bg01/bg01.pat" "$seeds/pattern_fuzz/stage-animation.pat"
cp "$data/system/bg/bg10/bg10.pat" "$seeds/pattern_fuzz/stage-animation-short.pat"
head -c 16000 "$data/system/effect/effect.pat" >"$seeds/pattern_fuzz/effect.pat"
head -c 16000 "$data/bix/bix.pat" >"$seeds/pattern_fuzz/character.pat"
cp "$data/wave/se/20.wav" "$seeds/wave_fuzz/effect.wav"
cp "$data/bix/wave/00.wav" "$seeds/wave_fuzz/voice.wav"
cp "$data/wave/bgm/bgm02.wav" "$seeds/wave_fuzz/music-with-loop.wav"
cp "$data/key.ini" "$seeds/key_ini_fuzz/key.ini"
# A replay of the current format (bix against bix on stage 3, version 104)
# with a few stream words, and one of the old format without a version.
printf '\001\000\001\000\150\000\003\000\000\000\001\000\000\000\002\000\020\000\377\177\021\000' \
  >"$seeds/replay_fuzz/current.rep"
printf '\001\000\001\000\003\000\000\000\001\000\020\000' >"$seeds/replay_fuzz/old.rep"
# Records: an ordinary one, and one whose counts are near their largest.
printf '\005\000\000\000\003\000\000\000\002\000\000\000\100\102\017\000\000\000\000\000\000\000\000\000\014\000\000\000\240\017\000\000\000\000\000\000' \
  >"$seeds/record_fuzz/ordinary.rec"
printf '\375\377\377\177\376\377\377\177\377\377\377\177' >"$seeds/record_fuzz/near-largest.rec"

# The targets write their inputs as files: on a memory file system when there
# is one, as the records are saved with a sync.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=/dev/shm
  export TMPDIR
fi

scale=${FUZZ_RUNS:-1}
findings="$build/findings"
rm -rf "$findings"
mkdir -p "$findings"
# One target: its runs from a fixed seed, then its result line into
# BUILD/TARGET.result ("pass" or "FAULT" first).
# shellcheck disable=SC2016
run_target='
  target=${1%%:*}
  rest=${1#*:}
  runs=$((${rest%%:*} * scale))
  max_len=${rest#*:}
  corpus="$build/corpus/$target"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  start=$(date +%s)
  # Standard error of the target is closed: every message box the readers
  # raise is echoed there. Faults and libFuzzer'"'"'s own report still show.
  if "$build/$target" -runs="$runs" -seed=1 -max_len="$max_len" -timeout=20 -rss_limit_mb=4096 \
    -close_fd_mask=2 -print_final_stats=0 -artifact_prefix="$findings/$target-" "$corpus" "$seeds/$target" \
    >"$build/$target.log" 2>&1; then
    echo "pass fuzz: $target: $runs inputs, no fault ($(($(date +%s) - start)) s)" >"$build/$target.result"
  else
    echo "FAULT fuzz: $target: FAULT (inputs kept in $findings)" >"$build/$target.result"
  fi
'
export build findings scale seeds
# target:inputs:longest input, the longest runs first; as many side by side
# as there are cores (each run is its own, from its own seed).
targets="picture_fuzz:6000:16384 pattern_fuzz:8000:16384 key_ini_fuzz:8000:1024 wave_fuzz:8000:200000
  replay_fuzz:20000:4096 record_fuzz:20000:256"
for entry in $targets; do rm -f "$build/${entry%%:*}.result"; done
# shellcheck disable=SC2086
printf '%s\n' $targets | xargs -P "$(nproc)" -n 1 sh -c "$run_target" sh
passed=0
failed=0
for entry in $targets; do
  target=${entry%%:*}
  result=$(cat "$build/$target.result" 2>/dev/null || echo "FAULT fuzz: $target: did not run")
  case "$result" in
    pass*) passed=$((passed + 1)) ;;
    *)
      cat "$build/$target.log" 2>/dev/null
      failed=$((failed + 1))
      ;;
  esac
  echo "${result#* }"
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
