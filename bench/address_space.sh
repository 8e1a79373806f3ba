#!/usr/bin/env bash
# Address space: the program's VmSize once started, and after a 100,000-record public notebook
# handed over by a second start is open; then the same open under an address-space limit of the
# start's size plus ROOM_MB (400). Every run must end the open with the notebook read or a
# message shown, and then quit on Ctrl+Q: a frozen window never does. RUNS (5) runs of each.
# Prints each run, then the growth of the unlimited runs (the target: within 300 MB).
# Needs an X display (DISPLAY; without one, xvfb-run starts one), xdotool, prlimit, and a
# build with -DZEPH_BUILD_BENCH=ON.
# Usage: bench/address_space.sh [BUILD_DIR]   (BIN=... another build of the program)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build}" && pwd)
RUNS=${RUNS:-5}
ROOM_MB=${ROOM_MB:-400}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1400x1000x24" "$0" "$BUILD"
fi
BIN=${BIN:-$BUILD/bin/zephlorium}

work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
notebook=$work/Realistic.bef
"$BUILD/bench/bench_window" --write "$notebook" public
export QT_QPA_PLATFORM=xcb
prepared=$work/home
cp "$ROOT/tests/data/one-record.bef" "$work/small.bef"

vmsize() { awk '/^VmSize:/ { print int($2 / 1024) }' "/proc/$1/status" 2>/dev/null || echo 0; }

# Waits until the VmSize of $pid holds still for two seconds (at most 30 s); prints it in MB.
settled() {
  local last=-1 now same=0
  for ((t = 0; t < 60 && same < 4; t++)); do
    sleep 0.5
    now=$(vmsize "$pid")
    if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
    last=$now
  done
  echo "$last"
}

# The program started in a copy of the prepared home (under an address-space limit in MB when
# given) and its main window; false when no window shows within a minute.
launch() {
  local limit=$1 home
  home=$(mktemp -d -p "$work")
  [ -d "$prepared" ] && cp -a "$prepared/." "$home/"
  rm -rf "$home/run" && mkdir -m 700 "$home/run"
  export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run
  if [ -n "$limit" ]; then
    prlimit --as=$((limit << 20)) -- "$BIN" "${@:2}" 2>/dev/null &
  else
    "$BIN" "${@:2}" 2>/dev/null &
  fi
  pid=$!
  window=$(timeout 60 xdotool search --all --sync --onlyvisible --pid "$pid" --name "^Zephlorium  Version" | head -1)
}

# Ctrl+Q in the main window; false when the program is still there a minute later.
quit() {
  xdotool windowfocus --sync "$window" key ctrl+q 2>/dev/null || true
  for ((t = 0; t < 120; t++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    pid=
    return 1
  fi
  wait "$pid" 2>/dev/null || true
  pid=
}

# A home whose program opens a one-record notebook at start, without the first-run window.
launch "" "$work/small.bef" || { echo "no window" >&2; exit 1; }
for ((t = 0; t < 60; t++)); do
  grep -qs "small.bef" "$XDG_CONFIG_HOME/Orvandelle/MacPrefsZephlorium.txt" && break
  sleep 0.5
done
quit || { echo "the program did not quit" >&2; exit 1; }
cp -a "$HOME" "$prepared"

# One run: start (under an address-space limit in MB when given), hand the notebook over,
# then Ctrl+Q. Prints "start open outcome": outcome is opened, message, died or frozen.
run() {
  local limit=${1:-} window
  if ! launch "$limit"; then
    echo "0 0 no-window"
    kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true; pid=
    return
  fi
  local start outcome=frozen box
  start=$(settled)
  "$BIN" "$notebook" 2>/dev/null || true
  for ((t = 0; t < 240; t++)); do
    if ! kill -0 "$pid" 2>/dev/null; then outcome=died; break; fi
    if grep -qs "Realistic.bef" "$XDG_CONFIG_HOME/Orvandelle/MacPrefsZephlorium.txt"; then outcome=opened; break; fi
    if box=$(xdotool search --all --onlyvisible --pid "$pid" --name "^Warning !$" 2>/dev/null | head -1) && [ -n "$box" ]; then
      outcome=message
      xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
      break
    fi
    sleep 0.5
  done
  local open=0
  if [ "$outcome" != died ]; then
    open=$(settled)
    quit || outcome="$outcome,frozen"
  fi
  echo "$start $open $outcome"
}

growth=()
starts=()
for ((i = 0; i < RUNS; i++)); do
  read -r s o out < <(run)
  echo "unlimited: start ${s} MB, after the open ${o} MB, ${out}"
  growth+=($((o - s)))
  starts+=("$s")
done
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
base=$(median "${starts[@]}")
echo "median start ${base} MB, median growth $(median "${growth[@]}") MB (target: at most 300)"
limit=$((base + ROOM_MB))
for ((i = 0; i < RUNS; i++)); do
  read -r s o out < <(run "$limit")
  echo "limit ${limit} MB: start ${s} MB, after the open ${o} MB, ${out}"
done
