# Sourced by the scripts that need a real X display: starts Xvfb on a free display, points
# DISPLAY and a private XDG_RUNTIME_DIR at it, and stops it when the script ends. Sets $runtime
# to that private folder, which scripts may use for scratch files.
runtime=$(mktemp -d)
chmod 700 "$runtime"
# Xvfb picks a free display number and writes it to descriptor 3; without -noreset it would
# restart, and refuse clients for a moment, each time its last client leaves.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$runtime/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$runtime/display")" XDG_RUNTIME_DIR=$runtime
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
