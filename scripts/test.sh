#!/usr/bin/env bash
# Builds the program and runs every test. Usage: scripts/test.sh [BUILD_DIR] [extra cmake args]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
shift || true
bash "$top/scripts/install-deps.sh" --tests
# A PDF queue of the tests' own, so the printing tests print for real; the system's default
# printer stays as it is (the tests choose the queue for their own process).
bash "$top/tests/shell/setup_cups_pdf.sh" || echo "note: no CUPS PDF queue; the printing tests will be skipped"
# A locale with a decimal comma, so the test that numbers ignore the locale really runs.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: no de_DE locale; that test will be skipped"
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" --parallel
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 600
