#!/usr/bin/env bash
# Quick start, second command: builds every build (libvexmor.so and
# VEXMOR.DLL for 32- and 64-bit hosts) and runs every test of each: natively
# (with clang-tidy and cppcheck over the library, and the naming check over
# the library, the tool and the tests), again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the concurrency tests under
# ThreadSanitizer, a minute of fuzzing for each fuzz program, and the Windows
# tests under 32-bit and 64-bit Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --workflow --preset native
bash scripts/static-analysis.sh
cmake --workflow --preset sanitize
cmake --workflow --preset tsan
bash scripts/fuzz.sh 60
cmake --workflow --preset windows
cmake --workflow --preset windows64
