#!/usr/bin/env bash
# The tree's pre-commit hooks, through pre-commit itself: a hooks repository
# holding .pre-commit-hooks.yaml, a project that names it in its
# .pre-commit-config.yaml, and real `git commit`s. A profile with an error
# stops the commit and the finding is shown; a good profile, or one whose
# finding vexmor.toml ignores, commits; vexmor-check-fix mends and then passes.
#   pre_commit_hooks.sh TOOL SOURCE_DIR PROFILE_WITH_ERRORS GOOD_PROFILE WORK_DIR
set -euo pipefail
tool=$(realpath "$1") source=$(realpath "$2") bad=$(realpath "$3") good=$(realpath "$4") work=$5
rm -rf "$work" && mkdir -p "$work"
export PATH="$(dirname "$tool"):$PATH" PRE_COMMIT_HOME="$work/cache"
export GIT_AUTHOR_NAME="vexmor tests" GIT_AUTHOR_EMAIL=tests@vexmor.example
export GIT_COMMITTER_NAME="$GIT_AUTHOR_NAME" GIT_COMMITTER_EMAIL="$GIT_AUTHOR_EMAIL"
fail() { echo "$*" >&2; exit 1; }

# The hooks as a repository would publish them, at one commit.
mkdir "$work/hooks" && cp "$source/.pre-commit-hooks.yaml" "$work/hooks/"
git -C "$work/hooks" init -q . && git -C "$work/hooks" add . && git -C "$work/hooks" commit -qm hooks
rev=$(git -C "$work/hooks" rev-parse HEAD)

cd "$work" && mkdir project && cd project && git init -q .
cat > .pre-commit-config.yaml <<YAML
repos:
  - repo: $work/hooks
    rev: $rev
    hooks:
      - id: vexmor-check
YAML
git add .pre-commit-config.yaml && git commit -qm config
pre-commit install >/dev/null

cp "$good" good.ini
git add good.ini
git commit -qm good >"$work/good.log" 2>&1 || { cat "$work/good.log"; fail "a good profile did not commit"; }

cp "$bad" bad.ini
# The codes of its errors and warnings, as check gives them (it exits 1 for them).
codes=$({ "$tool" check bad.ini || true; } | sed -En 's/.*: (error|warning): .*\[([a-z0-9-]+)\]$/\2/p' | sort -u)
code=$(head -n 1 <<<"$codes")
[ -n "$code" ] || fail "the profile with errors has no error finding"
git add bad.ini
if git commit -qm bad >"$work/bad.log" 2>&1; then cat "$work/bad.log"; fail "a profile with errors was committed"; fi
grep -q "bad.ini:.*\[$code\]" "$work/bad.log" || { cat "$work/bad.log"; fail "the hook's output does not show [$code] in bad.ini"; }

# The hook reads the project's vexmor.toml, as check does: those codes ignored, and it commits.
printf 'ignore = [%s]\n' "$(sed 's/.*/"&"/' <<<"$codes" | paste -sd, -)" > vexmor.toml
git add vexmor.toml bad.ini
git commit -qm "bad, its errors ignored" >"$work/ignored.log" 2>&1 || { cat "$work/ignored.log"; fail "vexmor.toml's ignore was not honoured"; }

# Files that are no profile are not handed to vexmor.
printf '[Offices]\nA=\n[OfficeA]\nCountry=10800\n' > notes.txt
git add notes.txt
git commit -qm notes >"$work/notes.log" 2>&1 || { cat "$work/notes.log"; fail "a .txt file was checked"; }

# vexmor-check-fix: the first run mends (pre-commit fails, as for every hook that
# changes a file), the second finds nothing left to mend.
sed 's/^\(\[Offices\]\)$/\1   /' "$good" > blanks.ini
grep -q '^\[Offices\]   $' blanks.ini || fail "the fixture has no [Offices] line to pad"
git add blanks.ini
cat > .pre-commit-config.yaml <<YAML
repos:
  - repo: $work/hooks
    rev: $rev
    hooks:
      - id: vexmor-check-fix
YAML
if pre-commit run vexmor-check-fix --files blanks.ini >"$work/fix1.log" 2>&1; then cat "$work/fix1.log"; fail "vexmor-check-fix changed nothing"; fi
grep -q 'files were modified by this hook' "$work/fix1.log" || { cat "$work/fix1.log"; fail "pre-commit did not see the mend"; }
grep -qx '\[Offices\]' blanks.ini || fail "vexmor-check-fix did not drop the blanks"
pre-commit run vexmor-check-fix --files blanks.ini >"$work/fix2.log" 2>&1 || { cat "$work/fix2.log"; fail "a mended profile did not pass vexmor-check-fix"; }
echo "pre-commit hooks: ok ($code stopped the commit)"
