#!/bin/sh
# Runs a test on an X server of its own: tests that run side by side on one
# server take each other's keyboard focus. Xvfb picks a free display itself.
# -noreset: without it the server resets whenever its last client leaves,
# and refuses a client that connects meanwhile.
#   xserver.sh [--window-manager] COMMAND...
# With --window-manager, openbox manages the windows, as on a desktop: it
# frames them, stacks them and hands out the focus.
set -u
manager=
if [ "${1:-}" = --window-manager ]; then
    manager=openbox
    shift
fi
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
pids=$server
trap 'kill $pids 2>/dev/null; wait $pids 2>/dev/null; rm -rf "$dir"' EXIT
read -r display <"$dir/display" || display=
if [ -z "$display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
DISPLAY=":$display"
export DISPLAY

if [ -n "$manager" ]; then
    # Its own empty configuration folder: the defaults, whatever the user has.
    XDG_CONFIG_HOME="$dir/config" openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    manager_pid=$!
    pids="$manager_pid $server"
    # Ready once it has set its check window on the root; no fixed wait.
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if ! kill -0 "$manager_pid" 2>/dev/null; then
            echo "openbox did not start:" >&2
            cat "$dir/openbox.log" >&2
            exit 1
        fi
        sleep 0.02
    done
fi

status=0
"$@" || status=$?
exit "$status"
