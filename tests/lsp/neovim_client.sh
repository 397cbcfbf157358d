#!/usr/bin/env bash
# Neovim (Debian's, 0.7) as the client of vexmor lsp: neovim_client.lua opens
# a copy of the profile, checks each answer and exits non-zero on a failure;
# `timeout` ends it should the editor hang.
#   neovim_client.sh VEXMOR PROFILE SCRIPT
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$2" "$work/profile.ini"
VEXMOR_TOOL=$1 VEXMOR_PROFILE=$work/profile.ini HOME=$work XDG_STATE_HOME=$work XDG_DATA_HOME=$work \
  timeout 180 nvim --headless -u NONE -i NONE -c "luafile $3" </dev/null
