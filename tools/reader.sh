#!/usr/bin/env bash
# Installs what is missing, builds the reader and opens it on the bundled content.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target storyplayer
exec ./build/storyplayer "$@"
