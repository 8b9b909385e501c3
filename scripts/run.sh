#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in run/ against the simulated device:
# orvix-devsim serves devices 1, 2 and 3 on a pty linked as run/COM1, and init.cfg selects COM 1.
# The devsim stops when the program ends. --xvfb runs the program under xvfb-run (no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."

use_xvfb=0
for arg in "$@"; do
  case "$arg" in
    --xvfb) use_xvfb=1 ;;
    *) echo "usage: bash scripts/run.sh [--xvfb]" >&2; exit 2 ;;
  esac
done

if [ "$use_xvfb" -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
   [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: set DISPLAY, or run 'bash scripts/run.sh --xvfb' to start it under xvfb-run." >&2
  exit 1
fi
extra=()
[ "$use_xvfb" -eq 1 ] && extra+=(xvfb)
bash scripts/install-deps.sh "${extra[@]}"
bash scripts/build.sh

build="$PWD/build"
folder="$PWD/run"
ids="1,2,3"
"$build/sim/orvix-prepare-folder" --dir "$folder" --com 1 --ids "$ids"

ready="$folder/devsim.out"
rm -f "$ready"
"$build/sim/orvix-devsim" --dir "$folder" --com 1 --ids "$ids" \
  --name "1=Front Left" --name "2=Front Right" --name "3=Subwoofer" --paced >"$ready" &
devsim=$!
stop_devsim() {
  kill "$devsim" 2>/dev/null || true
  wait "$devsim" 2>/dev/null || true
}
trap stop_devsim EXIT

for _ in $(seq 50); do
  grep -q '^ready' "$ready" 2>/dev/null && break
  kill -0 "$devsim" 2>/dev/null || { echo "orvix-devsim did not start" >&2; exit 1; }
  sleep 0.1
done
grep -q '^ready' "$ready" || { echo "orvix-devsim is not ready" >&2; exit 1; }
echo "Simulated devices 1, 2, 3 on $folder/COM1 -> $(readlink "$folder/COM1")"

cd "$folder"
status=0
if [ "$use_xvfb" -eq 1 ]; then
  xvfb-run -a "$build/src/orvix" || status=$?
else
  "$build/src/orvix" || status=$?
fi
exit $status
