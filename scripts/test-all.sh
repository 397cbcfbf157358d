#!/usr/bin/env bash
# Quick start, second command: builds both builds (libvexmor.so and
# VEXMOR.DLL) and runs every test of both; the Windows tests run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --workflow --preset native
cmake --workflow --preset windows
