#!/usr/bin/env bash
# Emacs (Debian's emacs-nox, with elpa-eglot) as the client of vexmor lsp:
# emacs_client.el opens a copy of the profile, checks each answer and exits
# non-zero on a failure; `timeout` ends it should the editor hang.
#   emacs_client.sh VEXMOR PROFILE SCRIPT
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tool=$(realpath "$1")
script=$(realpath "$3")
cp "$2" "$work/profile.ini"
cd "$work"
VEXMOR_TOOL=$tool VEXMOR_PROFILE=$work/profile.ini HOME=$work \
  timeout 180 emacs --batch -Q -l "$script" </dev/null
