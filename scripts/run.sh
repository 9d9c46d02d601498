#!/usr/bin/env bash
# Builds the program and starts it; its arguments go to the program. Installs only what building
# and running the program needs, and only when something is missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build
bash "$top/scripts/install-deps.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel --target perno
exec "$build/app/perno" "$@"
