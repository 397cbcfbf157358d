#!/usr/bin/env bash
# Mutation testing, before a release: plants one small fault at a time in a
# copy of the library's sources, rebuilds, runs the tests and lists the faults
# that no test noticed. Not part of CI; `bash scripts/mutants.sh --help`.
# The work is in scripts/mutants.py (Python's standard library only).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v python3 >/dev/null; then
  echo "mutants: python3 is not installed; run bash scripts/bootstrap.sh first" >&2
  exit 1
fi
exec python3 "$here/mutants.py" "$@"
