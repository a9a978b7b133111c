#!/usr/bin/env bash
# Renews docs/screenshot.png: builds the editor and takes the main window with a small
# map placed, on a virtual X display (Xvfb), installing it first when it is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v xvfb-run >/dev/null; then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb xauth
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target make_screenshot
mkdir -p docs
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" build/tools/make_screenshot docs/screenshot.png
echo "docs/screenshot.png renewed"
