#!/usr/bin/env bash
# [KORVO_BUILD_DIR=build-sanitize] tests/display/run.sh [--gtest_filter=...]
# Runs korvo_display_tests of build/ (or of the build folder KORVO_BUILD_DIR
# names, whose korvo it starts) on an X display of its own (Xvfb, 1600x1000)
# with the openbox window manager, then stops both. Arguments go to the tests.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${KORVO_BUILD_DIR:-build}
tests=$build/korvo_display_tests
[ -x "$tests" ] || { echo "build $tests first (cmake --build $build --target korvo korvo_display_tests)" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the pipe. On a
# busy machine beside other servers a display can be gone before its window
# manager connects: the pair is started again, up to three times.
start_display() {
  local try=$1 number
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb-$try.log" &
  xvfb=$!
  pids+=($xvfb)
  read -r number <"$work/display" || true
  [ -n "${number:-}" ] || { echo "Xvfb did not start: $(cat "$work/xvfb-$try.log")" >&2; return 1; }
  export DISPLAY=":$number"
  openbox --sm-disable >"$work/openbox-$try.log" 2>&1 &
  openbox=$!
  pids+=($openbox)
  # The window manager is ready once it names itself on the root window.
  for _ in $(seq 1 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$openbox" 2>/dev/null || break
    sleep 0.1
  done
  echo "openbox did not start on $DISPLAY (Xvfb $(kill -0 "$xvfb" 2>/dev/null && echo running || echo gone)): $(cat "$work/openbox-$try.log")" >&2
  kill "$openbox" "$xvfb" 2>/dev/null || true
  return 1
}
started=
for try in 1 2 3; do
  start_display "$try" && { started=1; break; }
done
[ -n "$started" ] || { echo "no display with a window manager could be started" >&2; exit 2; }

export NO_AT_BRIDGE=1
# Read by a sanitizer build only.
export LSAN_OPTIONS="suppressions=$PWD/tests/display/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
"$tests" "$@"
