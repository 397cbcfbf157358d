#!/usr/bin/env bash
# Quick start, second command: builds both builds (libvexmor.so and
# VEXMOR.DLL) and runs every test of both: natively (with clang-tidy and
# cppcheck over the library), again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the concurrency tests under ThreadSanitizer, a
# minute of fuzzing for each fuzz program, and the Windows tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --workflow --preset native
bash scripts/static-analysis.sh
cmake --workflow --preset sanitize
cmake --workflow --preset tsan
bash scripts/fuzz.sh 60
cmake --workflow --preset windows
