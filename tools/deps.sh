#!/usr/bin/env bash
# Installs what basinkit needs to build and test on Debian 12 (run as root). Packages that are
# already there are not fetched again.
set -euo pipefail
pkgs=(cmake make g++ clang libclang-rt-14-dev googletest libgtest-dev libbenchmark-dev
      libpng-dev libsdl2-dev console-data xvfb xauth xdotool x11-utils imagemagick python3)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
