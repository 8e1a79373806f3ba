#!/usr/bin/env bash
# Runs helpdoc where its PDF cannot be written, and where it can:
#   helpdoc_writes.sh HELPDOC INPUT.html WORK_DIR
# Where it cannot, helpdoc exits non-zero, names the file, leaves an older PDF as it was and no
# half-written file beside it. A writable folder gets a whole PDF, on a second run over it too.
# The read-only and full disks are small tmpfs mounted in a mount namespace of the case's own
# (root only); elsewhere those cases are skipped.
set -u

# Prepares the folder of one case under $work and prints the path of its PDF.
prepare() {
  local dir=$work/$1
  case $1 in
    missing-folder) echo "$dir/not-made/help.pdf" ;;
    file-as-folder) echo x >"$dir" && echo "$dir/help.pdf" ;;
    read-only-disk)
      mkdir -p "$dir" && mount -t tmpfs -o size=1m tmpfs "$dir" && echo old >"$dir/help.pdf" &&
        mount -o remount,ro "$dir" && echo "$dir/help.pdf" ;;
    full-disk)
      mkdir -p "$dir" && mount -t tmpfs -o size=64k tmpfs "$dir" && echo old >"$dir/help.pdf" &&
        { dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null; true; } && echo "$dir/help.pdf" ;;
  esac
}

fails_cleanly() {
  local name=$1 out before err
  out=$(prepare "$name") || { echo "FAIL $name: could not prepare the case"; return 1; }
  before=$(cat "$out" 2>/dev/null)
  if err=$("$helpdoc" "$input" "$out" 2>&1 >/dev/null); then
    echo "FAIL $name: helpdoc exited 0 without writing $out"; return 1
  fi
  if ! grep -qF "helpdoc: cannot write $out" <<<"$err"; then
    echo "FAIL $name: no message naming $out, got: $err"; return 1
  fi
  if [ "$(cat "$out" 2>/dev/null)" != "$before" ]; then
    echo "FAIL $name: $out changed"; return 1
  fi
  local dir left=
  dir=$(dirname "$out")
  [ -d "$dir" ] && left=$(ls -A "$dir" | grep -v -x -e help.pdf -e filler)
  if [ -n "$left" ]; then
    echo "FAIL $name: left behind: $left"; return 1
  fi
  echo "ok $name"
}

if [ "${1:-}" = --in-namespace ]; then
  helpdoc=$2 input=$3 work=$4
  fails_cleanly "$5"
  exit
fi

helpdoc=$1 input=$2 work=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
status=0

for name in missing-folder file-as-folder; do
  fails_cleanly "$name" || status=1
done
if unshare -m true 2>/dev/null; then
  for name in read-only-disk full-disk; do
    unshare -m "$BASH" "$0" --in-namespace "$helpdoc" "$input" "$work" "$name" || status=1
  done
else
  echo "skipped read-only-disk, full-disk: no mount namespace here (root only)"
fi

out=$work/writable/help.pdf
mkdir -p "$work/writable"
for run in first second; do
  if ! "$helpdoc" "$input" "$out"; then
    echo "FAIL writable, $run run: helpdoc failed"; status=1; continue
  fi
  if [ "$(head -c 5 "$out")" != "%PDF-" ] || ! tail -c 32 "$out" | grep -q '%%EOF'; then
    echo "FAIL writable, $run run: $out is not a whole PDF"; status=1
  elif [ "$(ls -A "$work/writable")" != help.pdf ]; then
    echo "FAIL writable, $run run: left behind: $(ls -A "$work/writable")"; status=1
  else
    echo "ok writable, $run run"
  fi
done
exit $status
