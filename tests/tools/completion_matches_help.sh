#!/usr/bin/env bash
# Every subcommand that vexmor --help lists, and every option that each
# subcommand's --help lists: the command accepts the option, the bash
# completion offers it, and for an option with a choice of values (CLI11's
# TEXT:{a,b,c}) each value, also after '='. No --help shows a flag's default
# ({false}). A command or option added to the tool but not to the completion,
# or listed but refused, fails here; so does a command or a value that the
# completion offers and the tool does not have.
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
fail() { echo "$*" >&2; failed=1; }
expect() {  # expect WORD OFFERED_LIST WHERE
  grep -qxF -- "$1" <<<"$2" || fail "completion of '$3' lacks $1"
}

# Whether a command accepts an option is asked without running the command:
# an option that no command has, given last, makes CLI11 refuse the line once
# it has parsed all of it, before anything runs. A known option before it
# leaves that refusal as it was without; an unknown one, or a value refused,
# changes it.
sentinel=--zz-no-such-option
refusal() {  # the standard error of "vexmor COMMAND POSITIONALS... [OPTION [VALUE]] SENTINEL"
  local status=0 err
  err=$("$tool" "$@" "$sentinel" 2>&1 >/dev/null </dev/null) || status=$?
  printf '%s\n[exit %d]\n' "$err" "$status"
}

commands=$("$tool" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 && NF { print $1 }')
[ -n "$commands" ] || { echo "no subcommands in vexmor --help" >&2; exit 1; }
top=$(complete_words "")
while read -r word; do
  [[ -z $word || $word == -* ]] || grep -qxF -- "$word" <<<"$commands" || fail "completion of 'vexmor' offers $word, which is no command"
done <<<"$top"
for command in $commands; do
  expect "$command" "$top" "vexmor"
  help=$("$tool" "$command" --help)
  if grep -qE '\{(true|false)\}' <<<"$help"; then fail "vexmor $command --help shows a flag's default: $help"; fi
  offered=$(complete_words "$command" "-")
  # Each positional gets a word: the parse then reaches the options.
  mapfile -t positionals < <(sed -n '/^Positionals:/,/^$/p' <<<"$help" | sed -nE 's/^  ([A-Z][A-Z_]*) .*/\1/p')
  baseline=$(refusal "$command" "${positionals[@]}")
  grep -qF -- "$sentinel" <<<"$baseline" || fail "vexmor $command does not refuse $sentinel: $baseline"
  # An option's line: its names, then a type when it takes a value
  # (TEXT:{a,b} for a choice), two blanks before its description.
  while read -r names type; do
    [ "$names" = -h,--help ] && continue
    value="" choices=""
    if [[ $type =~ ^[A-Z] ]]; then
      if [[ $type =~ :\{([a-z,]+)\} ]]; then choices=${BASH_REMATCH[1]//,/ }; fi
      value=x
      # A number's option refuses x; 0 is in every range the tool sets.
      if [[ $type == INT* ]]; then value=0; fi
      if [ -n "$choices" ]; then value=${choices%% *}; fi
    fi
    for name in ${names//,/ }; do
      got=$(refusal "$command" "${positionals[@]}" "$name" ${value:+"$value"})
      [ "$got" = "$baseline" ] || fail "vexmor $command $name${value:+ $value} is refused: $got"
      if [[ $name == --* ]]; then expect "$name" "$offered" "vexmor $command"; fi
      [ -n "$choices" ] || continue
      for form in "$name" "$name ="; do
        # bash splits --color=al into --color, = and al.
        # shellcheck disable=SC2086
        values=$(complete_words "$command" $form "")
        for choice in $choices; do expect "$choice" "$values" "vexmor $command $form"; done
        # And nothing more: a value offered that the command refuses is a slip too.
        while read -r word; do
          [[ -z $word || " $choices " == *" $word "* ]] || fail "completion of 'vexmor $command $form' offers $word, which $name refuses"
        done <<<"$values"
      done
    done
  done < <(sed -n '/^Options:/,/^$/p' <<<"$help" | grep -E '^  -' | sed -E 's/^  //; s/  .*//' |
           awk '{ print $1, ($2 ~ /^[A-Z]+([^a-z]|$)/ ? $2 : "") }')
done
exit $failed
