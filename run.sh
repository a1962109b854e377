#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the arguments given. Try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/setup.sh"
"$root/tools/build.sh" release purrlark
exec "$root/build/purrlark" "$@"
