#!/usr/bin/env bash
# Start-up: seconds from launch to the main window mapped, the program beside a minimal Qt
# program that maps a main window with the same menu bar. One warm-up run of each, then RUNS
# (11) runs of both, interleaved; prints the medians and their ratio, of the wall time and of
# the CPU time each had used when its window was mapped (steadier on a busy machine).
# Needs an X display without a window manager (DISPLAY; without one, xvfb-run starts one)
# and a build with -DZEPH_BUILD_BENCH=ON (Release for the figures).
# Usage: bench/startup.sh [BUILD_DIR]
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RUNS=${RUNS:-11}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1400x1000x24" "$0" "$BUILD"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/run"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run QT_QPA_PLATFORM=xcb

# "wall cpu" seconds until the window of that title is mapped.
timed() {
  local title=$1
  shift
  "$BUILD/bench/map_timer" "$title" 30 "$@" 2>/dev/null || { echo "no window: $*" >&2; exit 1; }
}
program() { timed "Zephlorium  Version" "$BUILD/bin/zephlorium"; }
minimal() { timed "Minimal window" "$BUILD/bench/minimal_window"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

program > /dev/null
minimal > /dev/null
p=() m=()
for ((i = 0; i < RUNS; i++)); do
  p+=("$(program)")
  m+=("$(minimal)")
done
column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{ print $c }' | median; }
for c in 1 2; do
  name=$([ $c = 1 ] && echo wall || echo cpu)
  echo "program $name (s): $(printf '%s\n' "${p[@]}" | awk -v c=$c '{ printf "%s ", $c }')"
  echo "minimal $name (s): $(printf '%s\n' "${m[@]}" | awk -v c=$c '{ printf "%s ", $c }')"
  awk -v n="$name" -v p="$(column $c "${p[@]}")" -v m="$(column $c "${m[@]}")" \
    'BEGIN { printf "%s: program %.1f ms, minimal %.1f ms, ratio %.2f\n", n, p * 1000, m * 1000, p / m }'
done
