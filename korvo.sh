#!/usr/bin/env bash
# ./korvo.sh [FILE...]   install what is missing, build Korvo, start it on FILEs
# ./korvo.sh test        install what is missing, build everything, run every test headless: the plain
#                        build, the same suite under AddressSanitizer and
#                        UndefinedBehaviorSanitizer (build-sanitize/), a replay of each
#                        fuzz target's committed corpus (tests/fuzz/run.sh, build-fuzz/),
#                        and the real-display tests under Xvfb with openbox
#                        (tests/display/run.sh), the hand-off ones also in the sanitizer build
set -euo pipefail
# File arguments name files from where the script was started.
arguments=()
for argument in "$@"; do
  case "$argument" in
    /*|test) arguments+=("$argument") ;;
    *) arguments+=("$PWD/$argument") ;;
  esac
done
cd "$(dirname "$0")"

# clang only recommends its fuzzer and sanitizer runtimes (libclang-rt-14-dev) and
# llvm-symbolizer (llvm), which names the functions the fuzz step looks for.
packages=(cmake make g++ clang libclang-rt-14-dev llvm qt6-base-dev libqscintilla2-qt6-dev libgtest-dev libxcb1-dev
          fonts-dejavu-core xvfb openbox xdotool x11-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Under CI a warning fails the build.
werror=()
[ "${CI:-}" = "true" ] && werror=(-DKORVO_WERROR=ON)
[ -f build/CMakeCache.txt ] || cmake -S . -B build "${werror[@]}"

if [ "${1:-}" = "test" ]; then
  cmake --build build -j "$(nproc)"
  [ -f build-sanitize/CMakeCache.txt ] || cmake -S . -B build-sanitize -DKORVO_SANITIZE=ON "${werror[@]}" >/dev/null
  cmake --build build-sanitize -j "$(nproc)"
  tests/fuzz/run.sh
  (cd build-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
  (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
  tests/display/run.sh
  KORVO_BUILD_DIR=build-sanitize tests/display/run.sh --gtest_filter='*HandOff*Display.*'
else
  # Korvo, its program folder and the stand-in compiler the README adds; the
  # test programs are built by the test command.
  cmake --build build -j "$(nproc)" --target korvo blitz-stand-in
  exec build/korvo "${arguments[@]}"
fi
