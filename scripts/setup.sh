# Shared by scripts/run and scripts/test: installs what is missing and configures the build folder
# (both use the same one); each script then builds what it needs.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${ZEPH_BUILD_DIR:-$ROOT/build}"

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev qt6-multimedia-dev
  qt6-image-formats-plugins libssl-dev libcurl4-openssl-dev libgtest-dev libgmock-dev
  libbenchmark-dev fonts-liberation2 gstreamer1.0-plugins-good xvfb xauth imagemagick poppler-utils
  qt6-translations-l10n libx11-dev xdg-utils make)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
fi

# scripts/run and scripts/test share the build folder: one configures and builds at a time, the
# other waits for it. The lock is let go once the build is done, not held while the program runs.
mkdir -p "$BUILD"
exec {BUILD_LOCK}>"$BUILD/.build-lock"
if ! flock -n "$BUILD_LOCK"; then
  echo "Waiting for the build already running in $BUILD..."
  flock "$BUILD_LOCK"
fi

if [ ! -f "$BUILD/build.ninja" ]; then
  # scripts/test builds the benchmarks too, so that they keep building.
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEPH_BUILD_BENCH=ON
fi

# Builds in the build folder, then lets the other script build.
build() {
  cmake --build "$BUILD" -j "$(nproc)" "$@"
  flock -u "$BUILD_LOCK"
  exec {BUILD_LOCK}>&-
}
