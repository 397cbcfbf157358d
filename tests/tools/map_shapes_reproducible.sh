#!/usr/bin/env bash
# The committed world_shapes.inc is what make_shapes.mjs makes from the
# packages its package-lock.json pins: run again, it gives the same bytes.
# Skipped (77) where those packages are not installed (scripts/bootstrap.sh
# installs them).
#   map_shapes_reproducible.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1 work=$2
data=$source/tools/vexmor/map/data
if ! command -v node >/dev/null || [ ! -d "$data/node_modules/world-atlas" ]; then
  echo "the map's shape packages are not installed (scripts/bootstrap.sh)"
  exit 77
fi
mkdir -p "$work"
node "$data/make_shapes.mjs" "$work/world_shapes.inc"
cmp "$source/tools/vexmor/map/world_shapes.inc" "$work/world_shapes.inc"
