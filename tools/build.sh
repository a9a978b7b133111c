#!/usr/bin/env bash
# Builds Tolmarix on Debian 12, installing the packages it needs first.
#   tools/build.sh start   build and start the editor
#   tools/build.sh test    build and run every test
#   tools/build.sh bench   build and run the benchmarks
#   tools/build.sh package build and make a Debian package of the installed files
# With TOLMARIX_SANITIZE=1 it builds into build-sanitize with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
# The editor writes its scripts into the folder it is started from: the caller's.
caller=$PWD
cd "$(dirname "$0")/.."

command=${1:-}
case "$command" in
  start|test|bench|package) ;;
  *) echo "usage: tools/build.sh start|test|bench|package" >&2; exit 2 ;;
esac

packages=(cmake ninja-build g++ qt6-base-dev libxcb1-dev libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  qt6-translations-l10n qt6-l10n-tools)
# The package's dependencies are found with dpkg-shlibdeps.
[ "$command" = package ] && packages+=(dpkg-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

build=build
options=(-DCMAKE_BUILD_TYPE=Release)
if [ "${TOLMARIX_SANITIZE:-0}" = 1 ]; then
  build=build-sanitize
  options=(-DCMAKE_BUILD_TYPE=Debug -DTOLMARIX_SANITIZE=ON -DTOLMARIX_BENCHMARKS=OFF)
fi
cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
# CMake's moc step does not notice files added to a target since it last ran; make it look again.
find "$build" -path '*_autogen/timestamp' -delete
cmake --build "$build"

case "$command" in
  start) tolmarix=$PWD/$build/tolmarix; cd "$caller"; exec "$tolmarix" ;;
  test)
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    ctest --test-dir "$build" --output-on-failure -j "$(nproc)" ;;
  bench)
    for program in "$build"/bench/*_bench; do "$program"; done ;;
  package)
    (cd "$build" && cpack --config CPackConfig.cmake >/dev/null)
    ls "$PWD/$build"/package/*.deb ;;
esac
