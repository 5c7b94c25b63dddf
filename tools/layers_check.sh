#!/bin/sh
# Checks that the game's folders depend on each other one way only. From the
# bottom up:
#
#   host, platform, context, character, characters, battle, frontend, app
#
# A file may include headers of its own folder and of the folders below it,
# never of a folder above. Inside host, the shared code knows neither
# backend: only the SDL backend includes host/sdl/ and only the headless
# backend includes host/headless/ or host/headless.h (the tests reach it
# directly). A quoted include outside these folders is refused too.
#
#   tools/layers_check.sh [SRC]
#
# SRC is the source tree to check (default: the repository's src). Prints
# every include that breaks the order and exits 1 when there is one.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
src=${1:-"$root/src"}
[ -d "$src" ] || { echo "no source tree at $src" >&2; exit 2; }

# One awk reads every file: a process per include would take seconds.
files=$(cd "$src" && find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)
[ -n "$files" ] || exit 0
cd "$src"
# shellcheck disable=SC2086
awk '
  function report(file, inc, why) {
    print file ": includes \"" inc "\" (" why ")"
    bad = 1
  }
  BEGIN {
    n = split("host platform context character characters battle frontend app", names, " ")
    for (i = 1; i <= n; ++i) rank[names[i]] = i - 1
    bad = 0
    for (a = 1; a < ARGC; ++a) {
      file = ARGV[a]
      folder = file
      sub(/\/.*/, "", folder)
      if (!(folder in rank)) {
        print file ": in no known folder"
        bad = 1
        continue
      }
      own = rank[folder]
      while ((getline line < file) > 0) {
        if (!match(line, /^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"/)) continue
        inc = substr(line, RSTART, RLENGTH)
        sub(/^[^"]*"/, "", inc)
        sub(/"$/, "", inc)
        top = inc
        sub(/\/.*/, "", top)
        if (top == inc || !(top in rank)) {
          report(file, inc, "not a header of the game\047s folders")
          continue
        }
        if (rank[top] > own) {
          report(file, inc, top " lies above " folder)
          continue
        }
        if (inc ~ /^host\/sdl\//) {
          if (file !~ /^host\/sdl\//) report(file, inc, "only the SDL backend knows its own code")
        } else if (inc ~ /^host\/headless\// || inc == "host/headless.h") {
          if (file !~ /^host\/headless\//) report(file, inc, "only the headless backend knows its own code")
        }
      }
      close(file)
    }
    exit bad
  }' $files
