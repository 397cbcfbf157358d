#!/usr/bin/env bash
# The bash completion offers what the tool's --help lists: every subcommand,
# each subcommand's long options, and the values of each --format and
# --fail-on. A command or option added to the tool but not to the completion
# fails here.
#   completion_matches_help.sh TOOL COMPLETION_FILE
set -euo pipefail
tool=$1
# shellcheck source=/dev/null
source "$2"

complete_words() {  # the words offered after "vexmor $*"
  COMP_WORDS=(vexmor "$@")
  COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))
  COMPREPLY=()
  _vexmor
  printf '%s\n' "${COMPREPLY[@]}"
}

failed=0
expect() {  # expect WORD OFFERED_LIST WHERE
  if ! grep -qxF -- "$1" <<<"$2"; then
    echo "completion of '$3' lacks $1" >&2
    failed=1
  fi
}

commands=$("$tool" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 && NF { print $1 }')
[ -n "$commands" ] || { echo "no subcommands in vexmor --help" >&2; exit 1; }
top=$(complete_words "")
for command in $commands; do
  expect "$command" "$top" "vexmor"
  help=$("$tool" "$command" --help)
  offered=$(complete_words "$command" "-")
  for option in $(grep -oE -- '--[a-z][a-z-]*' <<<"$(sed -n '/^Options:/,/^$/p' <<<"$help")" | sort -u); do
    [ "$option" = --help ] || [ "$option" = --version ] && continue
    expect "$option" "$offered" "vexmor $command"
  done
  # The choices CLI11 prints as --format TEXT:{a,b,c}.
  for option in --format --fail-on; do
    choices=$(grep -oE -- "$option TEXT:\{[a-z,]+\}" <<<"$help" | sed 's/.*{//; s/}//; s/,/ /g') || true
    [ -n "$choices" ] || continue
    values=$(complete_words "$command" "$option" "")
    for value in $choices; do expect "$value" "$values" "vexmor $command $option"; done
  done
done
exit $failed
