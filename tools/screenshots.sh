#!/bin/bash
# Saves a screenshot of every window and page on a real X display, for a person to
# look at: bash tools/screenshots.sh [display number] [shot filter]
# Without a running server on that display it starts Xvfb with openbox there and
# stops them afterwards. Pictures go to $SHOT_DIR (default /tmp/zidezoz-shots).
set -euo pipefail
cd "$(dirname "$0")/.."
NUM="${1:-77}"
FILTER="${2:-*}"
export SHOT_DIR="${SHOT_DIR:-/tmp/zidezoz-shots}"
cmake --build build --target screenshots -j"${JOBS:-4}" >/dev/null
started=()
trap 'for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
if ! xdpyinfo -display ":$NUM" >/dev/null 2>&1; then
  Xvfb ":$NUM" -screen 0 1280x1024x24 >/dev/null 2>&1 &
  started+=($!)
  for _ in $(seq 50); do xdpyinfo -display ":$NUM" >/dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY=":$NUM" openbox >/dev/null 2>&1 &
  started+=($!)
  # Windows shown before the window manager runs would stay unframed.
  for _ in $(seq 100); do xprop -display ":$NUM" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
fi
mkdir -p "$SHOT_DIR"
cd build
# Ends with the count of pictures and the shots it could not take; fails when there were any.
DISPLAY=":$NUM" QT_QPA_PLATFORM=xcb ./screenshots --gtest_filter="$FILTER"
