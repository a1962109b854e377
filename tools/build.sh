#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: configures and builds, everything if no target is named. All output goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
cmake --preset "$preset" --log-level=WARNING >&2
cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}" >&2
