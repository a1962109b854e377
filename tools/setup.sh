#!/usr/bin/env bash
# Installs whichever of the packages that the build and the game need are missing, and any named as arguments.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache pkgconf python3
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libpng-dev libopenal-dev libsndfile1-dev libbox2d-dev
    libcurl4-openssl-dev ca-certificates xdg-utils libfmt-dev nlohmann-json3-dev libcli11-dev
    libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev
    librsvg2-bin fonts-comfortaa abcmidi fluidsynth musescore-general-soundfont-small sox libsox-fmt-base
    "$@"
)

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "Packages are installed only on Debian and its relatives. Purrlark needs your system's equivalents of:" >&2
    echo "${packages[*]}" | fold -s -w 100 >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null || true)
    grep -qx installed <<<"$status" || missing+=("$package")
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Please run as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update >&2 || echo "Not every package list could be updated; trying with those at hand." >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" >&2
