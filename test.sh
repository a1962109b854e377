#!/usr/bin/env bash
# Installs what is missing, builds everything, runs the tests and checks the content. Arguments go to ctest: -R Storage.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/setup.sh xvfb xauth xdotool
tools/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
build/purrlark lab check
