#!/usr/bin/env bash
# The README's textconv setting (vexmor matrix --format facts) as git's diff
# driver, in a throwaway repository: four edits of the example profile, each
# committed, and `git diff` before each commit and `git log -p` after them show
# exactly the facts that change, a removed and an added line for each country
# that gets the change, old text against new.
#   git_diff_facts.sh TOOL README PROFILE WORK_DIR
set -euo pipefail
tool=$1 readme=$2 profile=$3 work=$4

# The textconv command as the README gives it, run with the tool under test.
textconv=$(sed -n "s/^git config diff\.vexmor\.textconv '\(.*\)'$/\1/p" "$readme")
case $textconv in
  "vexmor matrix --format facts --no-path") ;;
  *) echo "the README's textconv is '$textconv', not the facts format" >&2; exit 1 ;;
esac
textconv="$tool ${textconv#vexmor }"

rm -rf "$work" && mkdir -p "$work" && cd "$work"
git init -q .
git config user.email tests@vexmor.example
git config user.name "vexmor tests"
echo '*.ini diff=vexmor' > .gitattributes
git config diff.vexmor.textconv "$textconv"
cp "$profile" profile.ini
git add .gitattributes profile.ini
git commit -qm "example profile"

# The removed and added lines of a patch, without its file headers.
changed_lines() { grep -E '^[-+]' | grep -vE '^(---|\+\+\+) ' || true; }

failed=0
expect_change() {  # expect_change WHAT EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "$1: the diff's changed lines differ from those expected" >&2
    diff -u <(echo "$2") <(echo "$3") >&2 || true
    failed=1
  fi
}

# edit SUBJECT SED_EXPRESSION EXPECTED_LINES: change the profile, check
# `git diff`, commit.
declare -a subjects expectations
edit() {
  local before
  before=$(cat profile.ini)
  sed -i "$2" profile.ini
  if [ "$before" = "$(cat profile.ini)" ]; then
    echo "$1: the edit changed nothing in the profile" >&2
    exit 1
  fi
  expect_change "git diff, $1" "$3" "$(git diff | changed_lines)"
  git commit -qam "$1"
  subjects+=("$1")
  expectations+=("$3")
}

edit "phone number" 's/^RegistrationLocalPhoneNumber=030 5550 181$/RegistrationLocalPhoneNumber=030 5550 999/' \
"-1014 Austria / Registration phone / number: 030 5550 181
+1014 Austria / Registration phone / number: 030 5550 999
-1080 Germany / Registration phone / number: 030 5550 181
+1080 Germany / Registration phone / number: 030 5550 999
-1122 Liechtenstein / Registration phone / number: 030 5550 181
+1122 Liechtenstein / Registration phone / number: 030 5550 999
-1201 Switzerland / Registration phone / number: 030 5550 181
+1201 Switzerland / Registration phone / number: 030 5550 999"

# Only the Local address: the Foreign one (the same street) stays, and so do
# the countries it serves.
edit "street" 's/^\(RegistrationLocalMailAddress=Example GmbH|@Department@|\)Musterweg 1|/\1Beispielallee 27|/' \
"-1014 Austria / Registration address / line 3: Musterweg 1
+1014 Austria / Registration address / line 3: Beispielallee 27
-1080 Germany / Registration address / line 3: Musterweg 1
+1080 Germany / Registration address / line 3: Beispielallee 27
-1122 Liechtenstein / Registration address / line 3: Musterweg 1
+1122 Liechtenstein / Registration address / line 3: Beispielallee 27
-1201 Switzerland / Registration address / line 3: Musterweg 1
+1201 Switzerland / Registration address / line 3: Beispielallee 27"

# The same text for every country: one line, not 236.
edit "tax text" 's/^TaxRates=.*/TaxRates=Prices include VAT at the local rate./' \
"-tax text: Prices exclude VAT and sales tax, which are added at checkout.
+tax text: Prices include VAT at the local rate."

edit "web site" 's|^https://www.example.co.uk/=|https://shop.example.co.uk/=|' \
"-1102 Ireland / web site: https://www.example.co.uk/
+1102 Ireland / web site: https://shop.example.co.uk/
-1220 United Kingdom / web site: https://www.example.co.uk/
+1220 United Kingdom / web site: https://shop.example.co.uk/"

# The history through the same driver: each commit's patch is its edit's facts.
for i in "${!subjects[@]}"; do
  commit=$(git log --format=%H --grep="^${subjects[i]}\$" -1)
  [ -n "$commit" ] || { echo "no commit '${subjects[i]}'" >&2; exit 1; }
  expect_change "git log -p, ${subjects[i]}" "${expectations[i]}" "$(git log -p -1 "$commit" | changed_lines)"
done
# And all four at once, from the first commit to the last.
all=$(git log -p --reverse --format= HEAD~4..HEAD | changed_lines)
expect_change "git log -p of the four commits" "$(printf '%s\n' "${expectations[@]}")" "$all"

exit $failed
