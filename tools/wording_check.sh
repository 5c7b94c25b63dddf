#!/bin/sh
# Checks that code, comments, tests and tools speak for the game itself: no
# comment labelled as a citation (a ruling or a decision, named and followed
# by a colon), no reference to an outside document or its numbered
# sections. A choice is written as the game's own reason.
#
#   tools/wording_check.sh [ROOT]
#
# ROOT is the tree to check (default: the repository). Prints each line at
# fault and exits 1 when there is one.
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
labels='(Rul''ing|Decis''ion):'
sources='\b[Ss]pec''ification\b|\b[Pp]arts? [0-9]+\.[0-9]+\b'
found=$(cd "$root" && grep -rnE --include='*.cpp' --include='*.h' --include='*.sh' --include='*.txt' \
  --include='*.md' "$labels|$sources" src tests tools bench README.md 2>/dev/null)
[ -z "$found" ] && exit 0
echo "$found"
exit 1
