#!/usr/bin/env bash
# Quick start, first command: builds the Linux library and its command-line
# tool, then runs the main job: what the library answers a caller in one
# country (Germany unless another is named) under the example profile.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --preset native >/dev/null
cmake --build --preset native --target vexmor_tool >/dev/null
./build/native/vexmor show examples/example.ini "${1:-Germany}"
