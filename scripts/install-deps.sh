#!/usr/bin/env bash
# Installs on Debian 12 what building and running the program needs; with --tests, also what the
# tests, the benchmarks and CI need. Without --tests, a machine that can already build and run the
# program (the tools on the PATH, the libraries known to pkg-config, the two faces to fc-list) is
# left as it is at once, without reading the package list. Otherwise it reads the package list
# (dpkg-query): with every package there it installs nothing and needs no root; else it installs
# the missing packages with apt-get (as root, or through sudo).
# Usage: scripts/install-deps.sh [--tests]
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libsodium-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
)
if [ "${1:-}" = "--tests" ]; then
  packages+=(
    libgtest-dev libbenchmark-dev
    cups cups-client printer-driver-cups-pdf poppler-utils
    xvfb xauth imagemagick
    clang clang-format libclang-rt-14-dev
    locales
  )
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--tests]" >&2
  exit 2
fi
# A machine that can already build and run the program is asked nothing, not even the package
# list: the tools, the libraries' build files and the two faces are looked up directly.
ready_to_build() {
  command -v cmake && command -v ninja && command -v g++ && command -v pkg-config &&
    pkg-config --exists Qt6Widgets Qt6Svg Qt6PrintSupport libsodium &&
    [ -n "$(fc-list :family=IPAPGothic family)" ] && [ -n "$(fc-list :family=IPAPMincho family)" ]
}
if [ "${1:-}" != "--tests" ] && ready_to_build >/dev/null 2>&1; then
  exit 0
fi
if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "install-deps: not a Debian system; install these yourself: ${packages[*]}" >&2
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  state=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$state" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "install-deps: installing ${missing[*]}" >&2
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
