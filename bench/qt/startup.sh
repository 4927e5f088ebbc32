#!/usr/bin/env bash
# Start-up to first paint, typed character to repaint and resident memory of the
# program against a bare Qt Widgets program, offscreen and on Xvfb, in turns, both
# pinned to one processor. Usage: bench/qt/startup.sh [rounds] [processor]
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-30}
cpu=${2:-3}

bash scripts/deps xvfb

[ -f build/build.ninja ] || bash scripts/build >/dev/null
cmake --build build --parallel "${LUMETRA_JOBS:-$(nproc)}" --target lumetra lumetra_bare_window lumetra_startup_bench >/dev/null

run() {
    build/bench/qt/lumetra_startup_bench --lumetra build/src/qt/lumetra --bare build/bench/qt/lumetra_bare_window \
        --cpu "$cpu" --rounds "$rounds" --label "$1"
}

QT_QPA_PLATFORM=offscreen run offscreen

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done
DISPLAY=$display QT_QPA_PLATFORM=xcb run Xvfb
