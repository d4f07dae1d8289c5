#!/usr/bin/env bash
# Installs from Debian whatever the build, the tests and the window still need.
set -euo pipefail
# qt6-charts-dev and qt6-svg-dev: the chart of a run, in the window and in zemri-plot.
# qt6-translations-l10n: Qt's Portuguese texts for the standard dialogs; xdotool, x11-apps (xwd)
# and netpbm: the screenshots of the real window under Xvfb (scripts/take-screenshots.sh).
need=(g++ cmake make pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev libgtest-dev libgmock-dev
      libbenchmark-dev xvfb xauth fonts-dejavu-core qt6-translations-l10n xdotool x11-apps netpbm
      parallel)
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
