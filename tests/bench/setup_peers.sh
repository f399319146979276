#!/usr/bin/env bash
# The peers that the terminal benchmark measures beside mirlant; the test run needs neither.
set -euo pipefail
exec "$(dirname "$0")/../../scripts/setup.sh" dialog whiptail
