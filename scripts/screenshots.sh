#!/usr/bin/env bash
# Pictures of a control window's tabs ("In A", "Out 1", "Gains", "Delays", "Overview"), of the
# connection dialog, the copy dialog and the password dialog's panels, taken offscreen, for looking
# over the layout. Usage: scripts/screenshots.sh [folder] (default
# screenshots/, which is not kept in the repository). BUILD_DIR chooses the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
folder="${1:-screenshots}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVIX_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target orvix-screenshots
QT_QPA_PLATFORM=offscreen "$build/tests/window/orvix-screenshots" "$folder"
