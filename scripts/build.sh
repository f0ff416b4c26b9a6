#!/usr/bin/env bash
# Configures and builds into build/ (the "default" preset: release with debug info, Ninja,
# warnings as errors).
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset default "${launcher[@]}" "$@" >/dev/null
cmake --build --preset default
