#!/usr/bin/env bash
# Lays out every C++ file under src/, sim/, tests/ and bench/ as .clang-format says, with the
# distribution's clang-format (installed when missing). --check changes nothing: it lists every
# difference and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
for arg in "$@"; do
  case "$arg" in
    --check) check=1 ;;
    *) echo "usage: bash scripts/format.sh [--check]" >&2; exit 2 ;;
  esac
done

bash scripts/install-deps.sh
mapfile -d '' files < <(find src sim tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ "$check" -eq 1 ]; then
  clang-format --dry-run --Werror "${files[@]}"
  echo "format: ${#files[@]} files as .clang-format lays them out"
else
  clang-format -i "${files[@]}"
fi
