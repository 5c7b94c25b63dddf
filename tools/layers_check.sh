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

rank() {
  case "$1" in
    host) echo 0 ;;
    platform) echo 1 ;;
    context) echo 2 ;;
    character) echo 3 ;;
    characters) echo 4 ;;
    battle) echo 5 ;;
    frontend) echo 6 ;;
    app) echo 7 ;;
    *) echo "" ;;
  esac
}

bad=0
report() {
  echo "$1: includes \"$2\" ($3)"
  bad=1
}

files=$(cd "$src" && find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)
for file in $files; do
  folder=${file%%/*}
  own=$(rank "$folder")
  if [ -z "$own" ]; then
    echo "$file: in no known folder"
    bad=1
    continue
  fi
  includes=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$src/$file")
  for inc in $includes; do
    top=${inc%%/*}
    theirs=$(rank "$top")
    if [ "$top" = "$inc" ] || [ -z "$theirs" ]; then
      report "$file" "$inc" "not a header of the game's folders"
      continue
    fi
    if [ "$theirs" -gt "$own" ]; then
      report "$file" "$inc" "$top lies above $folder"
      continue
    fi
    case "$inc" in
      host/sdl/*)
        case "$file" in host/sdl/*) ;; *) report "$file" "$inc" "only the SDL backend knows its own code" ;; esac ;;
      host/headless/* | host/headless.h)
        case "$file" in host/headless/*) ;; *) report "$file" "$inc" "only the headless backend knows its own code" ;; esac ;;
    esac
  done
done
exit $bad
