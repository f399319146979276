#!/usr/bin/env bash
# Install the Debian packages the suite needs: to build and run the programs (no arguments), to
# build them and run every test (--tests), to make its packages (--package), or to build the
# browser's site (--web).
set -euo pipefail

# Building and running: the compiler and CMake, the terminal library and the print spooler's
# client library (its header at build time, the library when a program first prints).
build_packages=(cmake g++ make pkg-config libncurses-dev libcups2-dev)

# The tests and the test script add these.
# tzdata: the date tests convert times in named zones (Europe/Berlin).
# cups-daemon and cups-client give the tests a private print spooler of their own. man-db: the
# manual pages are rendered in a test. ncurses-term: the direct-colour terminal descriptions
# (xterm-direct) the colour tests use.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev tmux clang libclang-rt-14-dev
               clang-format-14 python3 python3-pyte locales tzdata cups-daemon cups-client
               man-db ncurses-term)
# Making the packages (--package): dpkg-dev (cpack finds the Debian package's dependencies with
# it), rpm (rpmbuild for cpack -G RPM), file (rpmbuild tells programs from data with it).
package_packages=(dpkg-dev rpm file)
# The package tests add lintian, and bash-completion and zsh for the completion scripts.
test_packages+=("${package_packages[@]}" lintian bash-completion zsh)

# The browser build (--web): emscripten, and npm for the page's terminal emulator (Node itself may
# come with npm from elsewhere). Its tests drive Chromium through selenium.
web_packages=(emscripten)
command -v npm >/dev/null || web_packages+=(npm)
test_packages+=("${web_packages[@]}" chromium chromium-driver python3-selenium)

case "${1:-}" in
    "") packages=("${build_packages[@]}") ;;
    --tests) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
    --package) packages=("${build_packages[@]}" "${package_packages[@]}") ;;
    --web) packages=("${web_packages[@]}") ;;
    # Packages named as arguments are installed in their place (the terminal benchmark's peers).
    *) packages=("$@") ;;
esac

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
