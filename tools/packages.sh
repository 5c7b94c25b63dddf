# Shared by play.sh and test.sh: installs the Debian packages named in the
# arguments that are missing (as root), or says how to.
ensure_packages() {
  missing=""
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $p"
    fi
  done
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing"
    echo "Install them with: sudo apt-get install -y --no-install-recommends$missing"
    exit 1
  fi
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q || exit 1
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends $missing || exit 1
}

BUILD_PACKAGES="cmake ninja-build g++ pkg-config libsdl2-dev"
# What the game needs beside its libraries: the X server's standard fonts,
# whose Japanese fonts draw the texts of the message boxes.
RUN_PACKAGES="xfonts-base"
# The fuzz targets' compiler and its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES="clang libclang-rt-14-dev"
