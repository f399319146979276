#!/bin/sh
# End to end in tmux: start vanto, fill the uniform-integers form, print with F10, quit, and
# compare vanto.prn with the expected bytes; the exit status must be 0 and the terminal restored.
# Usage: vanto_e2e.sh /path/to/vanto
set -eu
program=$1
work=$(mktemp -d)
session="vanto-e2e-$$"
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; tmux capture-pane -p -t "$session" 2>/dev/null || true; exit 1; }

# Wait until the pane shows a text, for at most about five seconds.
wait_for() {
    i=0
    while ! tmux capture-pane -p -t "$session" | grep -qF -- "$1"; do
        i=$((i + 1))
        [ "$i" -lt 50 ] || fail "timed out waiting for: $1"
        sleep 0.1
    done
}

cd "$work"
tmux new-session -d -s "$session" -x 80 -y 25 \
    "cd '$work'; echo BEFORE-VANTO; TERM=tmux-256color '$program'; echo EXIT=\$?; stty -a > stty.txt; sleep 30"
wait_for "MAIN MENU"
tmux send-keys -t "$session" C-c   # the interrupt key does nothing
sleep 0.3
tmux capture-pane -p -t "$session" | grep -q "EXIT=" && fail "Ctrl-C ended the program"
tmux send-keys -t "$session" 1
wait_for "SUB-MENU: Uniform Numbers"
tmux send-keys -t "$session" 1
wait_for "UNIFORM INTEGERS"
tmux send-keys -t "$session" 1 Enter 3 Enter 1 Enter 1 0 0 F10
wait_for "Finished Processing: Press Any Key to Continue."
tmux send-keys -t "$session" Space
sleep 0.2
tmux send-keys -t "$session" Escape
sleep 0.2
tmux send-keys -t "$session" Escape
sleep 0.2
tmux send-keys -t "$session" 6
wait_for "ARE YOU SURE?"
tmux send-keys -t "$session" Enter
wait_for "EXIT="

tmux capture-pane -p -t "$session" | grep -qx "EXIT=0" || fail "exit status is not 0"
tmux capture-pane -p -t "$session" | grep -qx "BEFORE-VANTO" || fail "screen not restored"
i=0
while [ ! -s stty.txt ] && [ "$i" -lt 50 ]; do i=$((i + 1)); sleep 0.1; done
[ -s stty.txt ] || fail "no terminal modes after exit"
if grep -qE -- '(^| )-(icanon|echo)( |;|$)' stty.txt; then fail "terminal modes not restored"; fi

dashes=$(printf '%080d' 0 | tr 0 -)
printf '\r\n\n************* VANTO OUTPUT *************\r\n\n3 Uniformly Distributed Random Integers\r\nWith Range 1 to 100 and Seed = 1\r\n%s\r\n   56     19     81\r\n%s\r\nResults: Mean =  52.000, Standard Deviation =  25.469\r\n' \
    "$dashes" "$dashes" > expected.prn
cmp expected.prn vanto.prn || fail "vanto.prn differs from the expected bytes"
echo PASS
