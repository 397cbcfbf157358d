#!/usr/bin/env bash
# Quick start, first command: builds the Linux library and its command-line
# tool, then runs the main job (the country catalogue as the library serves it).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --preset native >/dev/null
cmake --build --preset native --target vexmor_tool >/dev/null
./build/native/vexmor countries "$@"
