#!/usr/bin/env bash
# Quick start, second command: builds both builds (libvexmor.so and
# VEXMOR.DLL) and runs every test of both: natively, again under AddressSanitizer
# and UndefinedBehaviorSanitizer, then a minute of fuzzing for each fuzz
# program, and the Windows tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --workflow --preset native
cmake --workflow --preset sanitize
bash scripts/fuzz.sh 60
cmake --workflow --preset windows
