#!/usr/bin/env bash
# A configuration as the README gives it: the first LANGUAGE code block after
# the line that names ~/FILE (in backquotes), written to OUT. Fails, naming
# EDITOR, when that block does not mention vexmor.
#   readme_block.sh README FILE LANGUAGE EDITOR OUT
set -euo pipefail
awk -v file="\`~/$2\`" -v fence="\`\`\`$3" '
  index($0, file) { found = 1; next }
  found && $0 == fence { inside = 1; next }
  inside && $0 == "```" { exit }
  inside { print }' "$1" > "$5"
if ! grep -q 'vexmor' "$5"; then
  echo "the README has no $4 configuration for vexmor lsp" >&2
  exit 1
fi
