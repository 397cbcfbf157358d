#!/usr/bin/env bash
# clang-tidy (checks in .clang-tidy) and cppcheck over the library's own
# sources, with the native build's compile commands, and clang-format over all
# C++ of the tree. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/native/compile_commands.json ] || cmake --preset native >/dev/null

mapfile -t sources < <(ls api/*.cpp country/*.cpp profile/*.cpp profile/reader/*.cpp contacts/*.cpp resources/*.cpp | grep -v '_windows\.cpp$')

echo "clang-tidy: ${#sources[@]} files"
printf '%s\n' "${sources[@]}" |
  xargs -P "$(nproc)" -n 1 clang-tidy -p build/native --quiet 2> >(grep -v -E '^[0-9]+ warnings? generated|^Suppressed|^Use -header-filter' >&2)

# The naming style over everything we compile natively, headers included;
# include/vexmor.h is left out: the C ABI's names are fixed.
mapfile -t named < <(ls api/*.cpp country/*.cpp profile/*.cpp profile/reader/*.cpp contacts/*.cpp resources/*.cpp \
  tools/vexmor/*.cpp tools/vexmor/*/*.cpp tools/vexmor/*/*/*.cpp tests/*/*.cpp bench/*.cpp | grep -v '_windows\.cpp$' |
  grep -v '^tests/windows/')
echo "naming: ${#named[@]} files"
printf '%s\n' "${named[@]}" |
  xargs -P "$(nproc)" -n 1 clang-tidy -p build/native --quiet --checks='-*,readability-identifier-naming' \
    --header-filter="^$PWD/(base|api|country|profile|contacts|resources|tools|tests|bench)/" \
    2> >(grep -v -E '^[0-9]+ warnings? generated|^Suppressed|^Use -header-filter' >&2)

# The library's layers include downward only: base < country, profile,
# resources (one layer, which may include each other) < contacts < api. A
# header without a folder (include/'s public ones, the generated ones) may be
# included anywhere; the tool's headers (vexmor/...) and anything else never.
echo "layering: the library's folders include their own layer and those below"
declare -A layer=([base]=0 [country]=1 [profile]=1 [resources]=1 [contacts]=2 [api]=3)
layering=0
while IFS= read -r found; do
  file=${found%%:*}
  target=$(sed -E 's/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$found")
  from=${file%%/*}
  case "$target" in
    */*) to=${target%%/*} ;;
    *) continue ;;
  esac
  if [ -z "${layer[$to]+set}" ]; then
    echo "$found: the library includes $target, which is not the library's" >&2
    layering=1
  elif [ "${layer[$to]}" -gt "${layer[$from]}" ]; then
    echo "$found: $from/ includes $to/, a layer above it" >&2
    layering=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' base country profile resources contacts api)
[ "$layering" -eq 0 ] || exit 1

echo "cppcheck: ${#sources[@]} files"
cppcheck --enable=warning,performance,portability --std=c++20 --inline-suppr --error-exitcode=1 --quiet \
  --suppress=missingIncludeSystem -I include -I . -I build/native/generated "${sources[@]}"
echo "clang-format: every C++ file as .clang-format has it"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
echo "static analysis: clean"
