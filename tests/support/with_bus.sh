#!/usr/bin/env bash
# Runs a command on a session bus of its own, started beside an X server of its own, so that
# programs the bus starts for the command find the display too. The first argument is a data
# folder whose dbus-1/services the bus starts services from, before the system's own.
# Usage: with_bus.sh data-folder command [arguments]
set -u
here=$(cd "$(dirname "$0")" && pwd)
data=$1
shift
XDG_DATA_DIRS="$data:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" exec "$here/with_xvfb.sh" dbus-run-session -- "$@"
