#!/bin/sh
# End to end in tmux: start vanto, fill the uniform-integers form, print with F10, quit, and
# compare the printed bytes with the expected ones; the exit status must be 0 and the terminal
# restored. Usage: vanto_e2e.sh /path/to/vanto [QUEUE]
# Without SPOOLER_CAPTURE_DIR no print spooler answers and the run goes to vanto.prn. Beside a
# private spooler (private_spooler_run), LPDEST names QUEUE, whose bytes collect in that folder;
# with no QUEUE given the spooler has no default queue and the run goes to vanto.prn.
set -eu
program=$1
queue=${2-}
work=$(mktemp -d)
session="vanto-e2e"
# A tmux server of this run's own, so that runs side by side cannot disturb each other.
tm() { tmux -S "$work/tmux.socket" "$@"; }
trap 'tm kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; tm capture-pane -p -t "$session" 2>/dev/null || true; exit 1; }

# Every step waits for what the screen shows, never for a fixed time: a key sent before the
# program is ready for it may be discarded with the pending input.
shows() { tm capture-pane -p -t "$session" | grep -qF -- "$1"; }
# A step that waits for the program's screen fails at once when the program has ended.
running() { ! shows "EXIT=" || fail "the program ended"; }
showing() { running && shows "$1"; }
hidden() { running && ! shows "$1"; }
# poll CONDITION...: wait until the condition holds, for at most about thirty seconds (the
# sanitized program beside the whole suite can take seconds to draw a screen).
poll() {
    i=0
    while ! "$@"; do
        i=$((i + 1))
        [ "$i" -lt 300 ] || fail "timed out waiting until: $*"
        sleep 0.1
    done
}
wait_for() { poll showing "$1"; }
wait_gone() { poll hidden "$1"; }

cd "$work"
printer="env -u LPDEST -u PRINTER"
# No print spooler answers at this socket.
[ -n "${SPOOLER_CAPTURE_DIR-}" ] || printer="$printer CUPS_SERVER='$work/no-spooler'"
[ -z "$queue" ] || printer="$printer LPDEST='$queue'"
tm -f /dev/null new-session -d -s "$session" -x 80 -y 25 \
    "cd '$work'; echo BEFORE-VANTO; TERM=tmux-256color $printer '$program'; echo EXIT=\$?; stty -a > stty.txt; sleep 30"
wait_for "MAIN MENU"
tm send-keys -t "$session" C-c   # the interrupt key does nothing: the menu takes the next key
tm send-keys -t "$session" 1
wait_for "SUB-MENU: Uniform Numbers"
tm send-keys -t "$session" 1
wait_for "UNIFORM INTEGERS"
tm send-keys -t "$session" 1 Enter 3 Enter 1 Enter 1 0 0 F10
wait_for "Finished Processing: Press Any Key to Continue."
tm send-keys -t "$session" Space
# The message goes once the pending keys are discarded and the form waits for its next key.
wait_gone "Finished Processing"
tm send-keys -t "$session" Escape
wait_gone "UNIFORM INTEGERS"
tm send-keys -t "$session" Escape
wait_gone "SUB-MENU: Uniform Numbers"
tm send-keys -t "$session" 6
wait_for "ARE YOU SURE?"
tm send-keys -t "$session" Enter
poll shows "EXIT="

tm capture-pane -p -t "$session" | grep -qx "EXIT=0" || fail "exit status is not 0"
tm capture-pane -p -t "$session" | grep -qx "BEFORE-VANTO" || fail "screen not restored"
poll test -s stty.txt
if grep -qE -- '(^| )-(icanon|echo)( |;|$)' stty.txt; then fail "terminal modes not restored"; fi

dashes=$(printf '%080d' 0 | tr 0 -)
printf '\r\n\n************* VANTO OUTPUT *************\r\n\n3 Uniformly Distributed Random Integers\r\nWith Range 1 to 100 and Seed = 1\r\n%s\r\n   56     19     81\r\n%s\r\nResults: Mean =  52.000, Standard Deviation =  25.469\r\n' \
    "$dashes" "$dashes" > expected.prn
if [ -n "$queue" ]; then
    # The spooler hands the job to its queue a moment after vanto has sent it.
    poll cmp -s expected.prn "$SPOOLER_CAPTURE_DIR/$queue"
    [ ! -e vanto.prn ] || fail "vanto.prn written beside the queue"
else
    cmp expected.prn vanto.prn || fail "vanto.prn differs from the expected bytes"
fi
echo PASS
