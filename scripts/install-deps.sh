#!/usr/bin/env bash
# Installs from Debian whatever the build, the tests and the window still need.
set -euo pipefail
need=(g++ cmake make pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev libgtest-dev libgmock-dev
      libbenchmark-dev xvfb xauth fonts-dejavu-core)
[ "${ZEMRI_WITH_CLANG:-0}" = 1 ] && need+=(clang libclang-rt-14-dev)
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing from Debian: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}"
