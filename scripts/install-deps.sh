#!/usr/bin/env bash
# Installs every Debian 12 package Balsa needs to build, test and play.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache git
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev
  libsdl2-dev
  libepoxy-dev libgl1-mesa-dev libgl1-mesa-dri libegl-mesa0 mesa-utils
  libopenal-dev libvorbis-dev
  libfreetype-dev fonts-dejavu-core
  libpng-dev
  libcurl4-openssl-dev ca-certificates
  libxxhash-dev
  nlohmann-json3-dev
  libimgui-dev
  libcpp-httplib-dev libssl-dev
  xvfb xauth
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all ${#packages[@]} packages are installed"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps: these packages are missing: ${missing[*]}" >&2
  echo "install-deps: run as root, or:" >&2
  echo "  sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "install-deps: installed ${missing[*]}"
