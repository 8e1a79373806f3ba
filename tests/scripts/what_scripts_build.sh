#!/usr/bin/env bash
# what_scripts_build.sh SOURCE_DIR BUILD_DIR WORK_DIR GENERATOR
# 1. Runs scripts/run and scripts/test with cmake, ctest, xvfb-run, dpkg-query and the program
#    replaced by stand-ins that write down how they were called.
# 2. In the real build folder (Ninja only), checks that the commands that make the target
#    zephlorium make every module and every Resources file of the built bundle, and no test or
#    benchmark.
set -u
src=$1 build=$2 work=$3 generator=$4
rm -rf "$work" && mkdir -p "$work/bin" "$work/build/bin" || exit 1
status=0
fail() { echo "FAIL $*"; status=1; }

log=$work/log
for tool in cmake ctest xvfb-run; do
  printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$tool" "$log" >"$work/bin/$tool"
done
printf '#!/bin/sh\necho "program $*" >>"%s"\n' "$log" >"$work/build/bin/zephlorium"
printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
chmod +x "$work"/bin/* "$work/build/bin/zephlorium"
touch "$work/build/build.ninja"

b=$work/build n=$(nproc)
# script | DISPLAY | what it must have run, in order
cases=(
  "run|:1|cmake --build $b -j $n --target zephlorium;program notes.bef"
  "run||cmake --build $b -j $n --target zephlorium;xvfb-run -a -s -screen 0 1400x1000x24 $b/bin/zephlorium notes.bef"
  "test||cmake --build $b -j $n;ctest --output-on-failure -j $n --timeout 120 notes.bef"
)
for c in "${cases[@]}"; do
  IFS='|' read -r script display expected <<<"$c"
  rm -f "$log"
  (cd "$work" && env -u WAYLAND_DISPLAY DISPLAY="$display" PATH="$work/bin:$PATH" ZEPH_BUILD_DIR="$b" \
    bash "$src/scripts/$script" notes.bef) || fail "$script (DISPLAY=$display): exited $?"
  ran=$(paste -sd';' "$log" 2>/dev/null)
  [ "$ran" = "$expected" ] || fail "$script (DISPLAY=$display): ran [$ran], expected [$expected]"
done

# While one script builds, the other waits for it, says so, and builds after it.
rm -f "$log"
exec {held}>"$work/build/.build-lock"
flock "$held"
(exec {held}>&- && cd "$work" && env DISPLAY=:1 PATH="$work/bin:$PATH" ZEPH_BUILD_DIR="$b" bash "$src/scripts/run" \
  >"$work/waiting.out" 2>&1) &
waiter=$!
for _ in $(seq 600); do grep -q Waiting "$work/waiting.out" 2>/dev/null && break; kill -0 "$waiter" 2>/dev/null || break; sleep 0.1; done
grep -q "Waiting for the build already running in $b" "$work/waiting.out" || fail "run did not say it waits"
[ ! -e "$log" ] || fail "run built while another build held the folder: $(paste -sd';' "$log")"
exec {held}>&-
wait "$waiter" || fail "run after the wait: exited $?"
ran=$(paste -sd';' "$log" 2>/dev/null)
[ "$ran" = "cmake --build $b -j $n --target zephlorium;program " ] || fail "run after the wait: ran [$ran]"

if [ "$generator" = Ninja ]; then
  commands=$(ninja -C "$build" -t commands zephlorium) || fail "ninja -t commands zephlorium"
  for f in "$build"/lib/zephlorium/* "$build"/Resources/*; do
    [ -e "$f" ] || continue
    rel=${f#"$build"/}
    grep -qF -e "$f" -e " $rel " <<<"$commands" || fail "the target zephlorium does not make $rel"
  done
  ls "$build"/lib/zephlorium/*.so >/dev/null 2>&1 || fail "no module in $build/lib/zephlorium"
  ls "$build"/Resources/*.pdf >/dev/null 2>&1 || fail "no help document in $build/Resources"
  if grep -qE '(tests|bench)/CMakeFiles/' <<<"$commands"; then
    fail "the target zephlorium builds tests or benchmarks: $(grep -oE '(tests|bench)/CMakeFiles/[^/ ]+' <<<"$commands" | sort -u | head -3)"
  fi
else
  echo "skipped the target's contents: a $generator build folder"
fi
[ $status -eq 0 ] && echo "ok"
exit $status
