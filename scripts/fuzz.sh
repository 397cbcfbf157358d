#!/usr/bin/env bash
# Builds the libFuzzer programs (preset fuzz: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer): the library's reader, token lists and exports,
# and the tool's check and --fix, vexmor.toml, diff and language server.
# Replays their seed corpora, then fuzzes each one
# for SECONDS (default 60) and fails on any finding: a crash, a sanitizer
# report, a leak, a broken invariant, an input slower than 10 s or a process
# above 2 GB. Each run grows a copy of the tree's corpus under build/fuzz/work/,
# so fuzz/corpus/ stays as it is; a finding and its log stay in
# build/fuzz/findings/<subject>/ (replay: build/fuzz/<subject>_fuzzer FILE).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS]   (seconds per fuzz program, default 60)" >&2
  exit 2
fi

cmake --workflow --preset fuzz

build=build/fuzz
# The programs write their scratch profiles here, not all over /tmp.
export TMPDIR="$PWD/$build/tmp"
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"

declare -A dictionary=(
  [profile_service]=fuzz/profile.dict
  [exports]=fuzz/profile.dict
  [token_list]=fuzz/token_list.dict
  [lint_fix]=fuzz/profile.dict
  [check_toml]=fuzz/toml.dict
  [profile_diff]=fuzz/profile.dict
  [lsp_session]=fuzz/lsp.dict
)
failed=()
for subject in profile_service token_list exports lint_fix check_toml profile_diff lsp_session; do
  work="$build/work/$subject"
  findings="$build/findings/$subject"
  rm -rf "$work" "$findings"
  mkdir -p "$work" "$findings"
  cp fuzz/corpus/"$subject"/* "$work"/
  seeds=$(find "$work" -type f | wc -l)

  echo "== ${subject}_fuzzer: ${seconds} s from ${seeds} seeds"
  log="$findings/fuzz.log"
  if "$build/${subject}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -dict="${dictionary[$subject]}" -artifact_prefix="$findings/" \
      "$work" >"$log" 2>&1; then
    # libFuzzer's last status line (coverage, features, corpus) and its totals.
    grep -E '^#[0-9]+[[:space:]]+DONE' "$log" || true
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$log"
    echo "corpus: $(find "$work" -type f | wc -l) inputs"
  else
    echo "!! ${subject}_fuzzer found a fault; its report (all of it in $log):"
    tail -n 60 "$log"
    ls "$findings"
    failed+=("$subject")
  fi
done
rm -rf "$TMPDIR"

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing passed"
