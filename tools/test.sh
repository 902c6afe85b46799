#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test and content check:
# the unit and trace tests, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the checks of the content in scripts/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTORY_WERROR=ON >/dev/null
cmake --build build -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSTORY_SANITIZE=ON -DSTORY_WERROR=ON \
  -DSTORY_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"

bash tools/check_content.sh build

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest -j "$jobs" --output-on-failure)
echo "== tests"
(cd build && ctest -j "$jobs" --output-on-failure)
