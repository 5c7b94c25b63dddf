#!/bin/sh
# The layer check run on a small tree of known wrong includes: it must fail
# and name exactly those listed in the tree's expected.txt, in that order.
#
#   layers_check_test.sh CHECK TREE
check=$1
tree=$2
if out=$(sh "$check" "$tree"); then
  echo "the check passed a tree with wrong includes"
  exit 1
fi
printf '%s\n' "$out" | diff - "$tree/expected.txt"
