#!/usr/bin/env bash
# vexmor as git's diff driver for profiles, in a throwaway repository: the
# README's .gitattributes line and textconv setting, then `git diff` of an
# edit shows the matrix lines that change, and `vexmor diff` of the committed
# version against the edit names the change.
#   git_diff_driver.sh TOOL PROFILE EDITED WORK_DIR
set -euo pipefail
tool=$1 profile=$2 edited=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work"
git init -q .
git config user.email tests@vexmor.example
git config user.name "vexmor tests"
echo '*.ini diff=vexmor' > .gitattributes
git config diff.vexmor.textconv "$tool matrix --format text --no-path"
cp "$profile" profile.ini
git add .gitattributes profile.ini
git commit -qm "profile"
cp "$edited" profile.ini
out=$(git diff)
echo "$out"
# The matrix rows of the four countries whose phone changed, not the INI lines.
grep -q '^-1080 Germany ' <<<"$out"
grep -q '^+1080 Germany ' <<<"$out"
if grep -q 'RegistrationLocalPhoneNumber' <<<"$out"; then
  echo "git diff shows the INI text, not the matrix" >&2
  exit 1
fi
# An edit no customer sees (a comment) leaves the matrix, and so git diff, empty.
cp "$edited" profile.ini
git add profile.ini
git commit -qm "edited"
printf '; reviewed\n' >> profile.ini
quiet=$(git diff)
if [ -n "$quiet" ]; then
  echo "git diff of a comment-only edit is not empty:" >&2
  echo "$quiet" >&2
  exit 1
fi
git checkout -q HEAD~1 -- profile.ini
git commit -qm "back"
cp "$edited" profile.ini

# The committed version through process substitution, against the edit: the
# same two changes, the phone number and the web address, as from two files.
status=0
changes=$("$tool" diff <(git show HEAD:profile.ini) profile.ini) || status=$?
echo "$changes"
[ "$status" -eq 1 ]
status=0
from_files=$("$tool" diff "$profile" "$edited") || status=$?
[ "$status" -eq 1 ]
[ "$changes" = "$from_files" ]
grep -qx 'Registration phone: Example GmbH (Germany), local' <<<"$changes"
grep -qx '2 changes' <<<"$changes"
