#!/usr/bin/env bash
# Installs the Debian packages, through sudo when not run as root.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then
  if ! bash "$here/install-deps.sh" >/dev/null 2>&1; then
    sudo bash "$here/install-deps.sh"
  fi
else
  bash "$here/install-deps.sh"
fi
