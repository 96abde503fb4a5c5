#!/usr/bin/env bash
# tests/fuzz/run.sh            builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
#                              UndefinedBehaviorSanitizer) in build-fuzz/ and replays each target's
#                              committed corpus once: its seeds and the inputs that fuzzing found
#                              worth keeping (tests/fuzz/found/). The same commit replays the same
#                              inputs in the same order and reaches the same edges every time (the
#                              README says what may still differ). The test command runs this.
# tests/fuzz/run.sh SECONDS    the same replay, then fuzzes each target for SECONDS from a random
#                              seed, into corpus folders under build-fuzz/corpus/ that grow from
#                              run to run.
# korvo-document-fuzzer takes whole files of up to 8 KiB (tests/fuzz/seeds), korvo-model-fuzzer
# typed lines (tests/fuzz/seeds-model), korvo-edit-fuzzer edits through the notification handler
# against a fresh parse after each (tests/fuzz/edit-seeds). Any crash, leak, sanitizer report or
# model that differs from a fresh parse fails the run and the input that caused it is printed; so
# does a target whose corpus misses a function it is there to test.
#
# To keep what a fuzzing run found, add to tests/fuzz/found/ only the inputs that reach an edge
# the committed corpus does not, e.g. for the document target:
#   mkdir /tmp/kept && cp tests/fuzz/seeds/* tests/fuzz/found/document/* /tmp/kept
#   build-fuzz/korvo-document-fuzzer -merge=1 -use_counters=0 /tmp/kept build-fuzz/corpus/document
# and copy the files it added to /tmp/kept (named by their SHA-1) to tests/fuzz/found/document.
# A failing input is reduced (-minimize_crash=1) and becomes a seed with a named replay test.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-}"
build=build-fuzz
found=tests/fuzz/found
log="$build/fuzz.log"

# Under CI a warning fails the build. Without precompiled headers, a file of
# src/ or tools/support that forgets an include fails it too.
werror=()
[ "${CI:-}" = "true" ] && werror=(-DKORVO_WERROR=ON)
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DKORVO_FUZZ=ON -DKORVO_PCH=OFF "${werror[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target korvo-document-fuzzer korvo-model-fuzzer korvo-edit-fuzzer
mkdir -p "$build/crashes"
rm -f "$build/crashes/"*
export QT_QPA_PLATFORM=offscreen
# Qt's hash tables are seeded at random otherwise, and their order steers what the targets run.
export QT_HASH_SEED=0
export ASAN_OPTIONS="detect_leaks=1:quarantine_size_mb=64:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
: >"$log"

failed() {
  grep -E -A40 "ERROR: (Address|Leak|libFuzzer)|runtime error:" "$log" | head -80 || tail -40 "$log"
  if [ -z "${1:-}" ] || [ ! -f "$1" ]; then
    echo "fuzz: FAILED, see $log"
  else
    echo "fuzz: FAILED on the input $1 ($(wc -c <"$1") bytes), its first 1024 bytes:"
    head -c 1024 "$1" | od -A d -c
  fi
  exit 1
}

# Runs every input of a target's corpus folders once, then fails unless the coverage it
# prints names each function given after "--" (a name as the symbolizer prints it, up to its
# argument list). libFuzzer runs a corpus smallest input first and takes inputs of one size
# in the order it was handed their folders, and each folder in the file system's order: one
# input per folder, the folders in the order of the inputs' paths, and no shuffling, so what
# one input leaves behind for the next is the same every time. An input is run again to look
# for a leak whenever its allocations and frees differ in number, which Qt's deferred work
# makes a matter of timing: the leak check is left to the end of the run.
replay() {
  local target="$1" folders=()
  shift
  while [ "$1" != "--" ]; do folders+=("$1"); shift; done
  shift
  local coverage="$build/coverage-$target.txt" one=() input
  rm -rf "$build/replay"
  while read -r input; do
    one+=("$(printf '%s/replay/%05d' "$build" ${#one[@]})")
    mkdir -p "${one[-1]}"
    cp "$input" "${one[-1]}/"
  done < <(find "${folders[@]}" -type f | LC_ALL=C sort)
  "$build/$target" -runs=0 -shuffle=0 -detect_leaks=0 -print_coverage=1 -timeout=120 -rss_limit_mb=4096 \
    -artifact_prefix="$build/crashes/" "${one[@]}" >"$coverage" 2>&1 ||
    { cat "$coverage" >>"$log"; failed "$(ls "$build/crashes/"* 2>/dev/null | head -1)"; }
  cat "$coverage" >>"$log"
  echo "fuzz: $target replayed the ${#one[@]} inputs of ${folders[*]}:" \
    "$(grep -o 'INITED cov: [0-9]* ft: [0-9]*' "$coverage" | cut -d' ' -f2-)"
  for function in "$@"; do
    grep -qE "^COVERED_FUNC: hits: [1-9][0-9]* .* $function\(" "$coverage" || {
      echo "fuzz: $target never reached $function (see $coverage)"
      exit 1
    }
  done
  echo "fuzz: $target reaches $*"
}

# Fuzzes a target for SECONDS from a random seed, from its committed corpus, into the
# corpus kept in build-fuzz/corpus/, with the options after the folders.
fuzz() {
  local target="$1" name="$2" seed_folder="$3"
  shift 3
  local corpus="$build/corpus/$name"
  mkdir -p "$corpus" "$found/$name"
  "$build/$target" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/" "$@" "$corpus" "$seed_folder" "$found/$name" >>"$log" 2>&1 ||
    failed "$(ls "$build/crashes/"* 2>/dev/null | head -1)"
  local executed
  executed="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')"
  echo "fuzz: $target ran $executed inputs in $seconds s: no crash, leak or sanitizer report"
}

replay korvo-document-fuzzer tests/fuzz/seeds "$found/document" -- OpenFile ParseFile DumpModel ReColorLine UnParseFile
replay korvo-model-fuzzer tests/fuzz/seeds-model "$found/model" -- OpenFile Parseline UnparseLine DumpModel
replay korvo-edit-fuzzer tests/fuzz/edit-seeds "$found/edit" -- OpenFile Parseline DumpModel
[ -n "$seconds" ] || exit 0
fuzz korvo-document-fuzzer document tests/fuzz/seeds -max_len=8192 -dict=tests/fuzz/blitz.dict
fuzz korvo-model-fuzzer model tests/fuzz/seeds-model -max_len=512
fuzz korvo-edit-fuzzer edit tests/fuzz/edit-seeds -max_len=1024 -len_control=0
