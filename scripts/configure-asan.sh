#!/usr/bin/env bash
# Configures build-asan/ from the "asan" preset: clang with coverage
# instrumentation, AddressSanitizer and UBSan, -O1 with line tables so that every
# report names its source lines. The tests and the fuzz targets share it. A
# folder configured earlier with another compiler is configured afresh, since
# CMake cannot switch the compiler of a configured folder.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! grep -qs '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' build-asan/CMakeCache.txt; then
  rm -rf build-asan/CMakeCache.txt build-asan/CMakeFiles
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset asan "${launcher[@]}" >/dev/null
