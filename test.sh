#!/usr/bin/env bash
# Installs what is missing, builds everything, runs the tests, checks the content and what an install would give software
# centres. Arguments go to ctest: -R Storage.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/setup.sh xvfb xauth xdotool appstream
tools/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
build/purrlark lab check

# Software centres read the installed tree: the metainfo, and the menu entry and icon that it names.
staged=$(mktemp -d)
trap 'rm -rf "$staged"' EXIT
cmake --install build --prefix "$staged" >/dev/null
appstreamcli validate-tree --no-net "$staged"
