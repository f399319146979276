#!/usr/bin/env bash
# Install the Debian packages the suite needs to build and to run its tests.
set -euo pipefail
# tzdata: the date tests convert times in named zones (Europe/Berlin).
# cups-daemon and cups-client give the tests a private print spooler of their own. dpkg-dev: cpack
# finds the Debian package's dependencies with it. man-db: the manual pages are rendered in a test.
packages=(cmake g++ make pkg-config libncurses-dev libcups2-dev libgtest-dev libgmock-dev
          libbenchmark-dev tmux clang libclang-rt-14-dev clang-format-14 python3 python3-pyte
          locales tzdata cups-daemon cups-client dpkg-dev man-db)
# Packages named as arguments are installed in their place (the terminal benchmark's peers).
[ $# -eq 0 ] || packages=("$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
