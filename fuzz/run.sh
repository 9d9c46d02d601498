#!/usr/bin/env bash
# Builds the number-rule fuzzer in BUILD_DIR and fuzzes it for a bounded time (60 s unless
# SECONDS is given). Fails (non-zero exit) on any finding: crash, sanitizer report, broken
# property, timeout or memory blow-up. Findings are kept in BUILD_DIR/fuzz/findings.
#   bash fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
mkdir -p "$build"
build=$(cd "$build" && pwd)

generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
CC=clang CXX=clang++ cmake -S "$top" -B "$build" "${generator[@]}" \
  -DPERNO_BUILD_FUZZ=ON -DPERNO_BUILD_TESTS=OFF -DPERNO_BUILD_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target numbers_fuzz

# A small seed corpus, written afresh each run: typical answers, the reading rule's corners,
# full-width input, bad bytes and long digit strings. New inputs the fuzzer finds go to corpus/.
seeds="$build/fuzz/seeds"
corpus="$build/fuzz/corpus"
findings="$build/fuzz/findings"
rm -rf "$seeds" "$findings"
mkdir -p "$seeds" "$corpus" "$findings"
n=0
seed() { n=$((n + 1)); printf -- "$1" > "$seeds/seed$n"; }
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }
seed '12'
seed ' 1 2 '
seed '3.5cm'
seed '1.2.3'
seed '.5'
seed '-4'
seed '1,000'
seed 'abc'
seed '-'
seed '.'
seed ''
seed '0.06'
seed '+7.0\n'
seed '12\r3'
seed '1e3'
seed '&H10'
seed '\xef\xbc\x91\xef\xbc\x92\xef\xbc\x8e\xef\xbc\x95'   # １２．５
seed '\xef\xbc\x8d\xe3\x80\x80\xef\xbc\x93'               # －　３
seed '1\xff2'
seed '1\xef\xbc'
seed '340282356779733661637539395458142568448'
seed "9007199254740993.$(repeat 0 900)1"
seed "0.$(repeat 0 330)49406564584124654"
seed "$(repeat 9 1200)"
seed "-0.$(repeat 9 900)"

status=0
"$build/fuzz/numbers_fuzz" "$corpus" "$seeds" \
  -dict="$top/fuzz/numbers.dict" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$findings")" ]; then
  echo "fuzz/run.sh: the fuzzer found a problem (exit $status); inputs in $findings" >&2
  exit 1
fi
echo "fuzz/run.sh: no findings in $seconds s"
