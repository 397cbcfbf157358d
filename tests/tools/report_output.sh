#!/usr/bin/env bash
# vexmor matrix -o: never over the profile it reads, whatever path names it;
# a write that fails says why, exits 2 and leaves the old report and no
# temporary file; a write that works replaces the file whole, keeping its
# permission bits, and leaves nothing else behind. Every other command that
# prints a report writes with -o what it prints, and never over a profile it
# reads.
#   report_output.sh TOOL PROFILE WORK_DIR
set -euo pipefail
tool=$1 profile=$2 work=$3
rm -rf "$work" && mkdir -p "$work/folder" && cd "$work"
cp "$profile" original.ini
cp "$profile" profile.ini
# A profile --diff would mend, and one that diff finds changed.
sed 's/^Country=1080$/Country=1080  /' "$profile" > fixable.ini
sed 's/^RegistrationLocalPhoneNumber=030 5550 181$/RegistrationLocalPhoneNumber=030 5550 999/' "$profile" > edited.ini
ln -s profile.ini link.ini
ln profile.ini hard.ini

failed=0
fail() { echo "$*" >&2; failed=1; }
# Temporary files are ".NAME.XXXXXX" beside their target.
leftovers() { find "$work" -name '.*.??????' -print; }

# run EXPECTED_EXIT STDERR_PATTERN [STDIN_FILE] -- ARGS...: one run, its exit
# status and standard error checked.
run() {
  local want=$1 pattern=$2 input=/dev/null status=0
  shift 2
  if [ "$1" != -- ]; then input=$1; shift; fi
  shift
  "$tool" "$@" <"$input" >stdout.txt 2>stderr.txt || status=$?
  if [ "$status" -ne "$want" ]; then fail "vexmor $*: exit $status, expected $want: $(cat stderr.txt)"; fi
  if [ -n "$pattern" ] && ! grep -qE -- "$pattern" stderr.txt; then
    fail "vexmor $*: standard error lacks '$pattern': $(cat stderr.txt)"
  fi
  if [ -n "$(leftovers)" ]; then fail "vexmor $*: a temporary file is left: $(leftovers)"; fi
}

# -o naming the profile: PROFILE_ARGUMENT OUTPUT, each a way to reach one file.
refused=$'profile.ini profile.ini
profile.ini ./profile.ini
profile.ini folder/../profile.ini
profile.ini '"$work"$'/profile.ini
profile.ini link.ini
profile.ini hard.ini
link.ini profile.ini
hard.ini link.ini'
while read -r input output; do
  for format in text facts; do
    run 2 "^vexmor: -o $output is the profile being read \($input\): the report would replace it" -- \
      matrix "$input" --format "$format" -o "$output"
    cmp -s original.ini profile.ini || fail "matrix $input -o $output changed the profile"
    cp original.ini profile.ini  # the next case starts from the profile again
  done
done <<<"$refused"
# The profile on standard input, the output that same file.
run 2 "is the profile being read \(standard input\)" profile.ini -- matrix - -o profile.ini
cmp -s original.ini profile.ini || fail "matrix - -o profile.ini < profile.ini changed the profile"
[ -L link.ini ] || fail "the symbolic link to the profile is gone"

# Failures to write, each with the system's reason.
run 2 "^vexmor: cannot write missing/report.txt: No such file or directory$" -- \
  matrix profile.ini -o missing/report.txt
[ ! -e missing ] || fail "a missing folder was made"
run 2 "^vexmor: cannot write folder: Is a directory$" -- matrix profile.ini -o folder
# A full disk, through -o and on standard output, for the JSON reports too.
if [ -c /dev/full ]; then
  for args in "matrix profile.ini" "matrix profile.ini --format json" "show profile.ini 1080 --format json"; do
    read -ra words <<<"$args"
    run 2 "^vexmor: cannot write /dev/full: No space left on device$" -- "${words[@]}" -o /dev/full
    status=0
    "$tool" "${words[@]}" >/dev/full 2>stderr.txt || status=$?
    if [ "$status" -ne 2 ] || ! grep -qx 'vexmor: write error: No space left on device' stderr.txt; then
      fail "vexmor $args >/dev/full: exit $status, $(cat stderr.txt)"
    fi
  done
fi
# A regular file that cannot grow past 4 KiB: the write fails half-way, and
# the report from before stays whole.
printf 'the old report\n' > report.txt
status=0
(trap '' XFSZ; ulimit -f 4; exec "$tool" matrix profile.ini --format facts -o report.txt) 2>stderr.txt || status=$?
[ "$status" -eq 2 ] || fail "a report larger than the file size limit: exit $status, expected 2"
grep -qE '^vexmor: cannot write report.txt: File too large$' stderr.txt || fail "no reason for EFBIG: $(cat stderr.txt)"
[ "$(cat report.txt)" = "the old report" ] || fail "a failed write replaced the old report"
[ -z "$(leftovers)" ] || fail "a failed write left its temporary file: $(leftovers)"

# Writes that work: the same bytes as standard output, nothing else left.
"$tool" matrix profile.ini --format csv > expected.csv
umask 027
run 0 "" -- matrix profile.ini --format csv -o new.csv
cmp -s expected.csv new.csv || fail "-o new.csv differs from standard output"
[ "$(stat -c %a new.csv)" = 640 ] || fail "a new report has mode $(stat -c %a new.csv), not 0666 less the umask 027"
chmod 604 report.txt
run 0 "" -- matrix profile.ini --format csv -o report.txt
cmp -s expected.csv report.txt || fail "-o report.txt did not replace the old report"
[ "$(stat -c %a report.txt)" = 604 ] || fail "the replaced report has mode $(stat -c %a report.txt), not its old 604"
# Through a link: the file it names gets the report, the link stays.
ln -s report.txt report-link.txt
printf 'older\n' > report.txt
run 0 "" -- matrix profile.ini --format csv -o report-link.txt
[ -L report-link.txt ] || fail "-o through a symbolic link replaced the link"
cmp -s expected.csv report.txt || fail "-o through a symbolic link did not write the file it names"
run 0 "" -- matrix profile.ini --format csv -o -
cmp -s expected.csv stdout.txt || fail "-o - is not standard output"

# Each report command with -o, as it prints (its exit status too), and
# refusing the profile it reads, the last of several too. A ';' parts the
# arguments from the profile that -o must not replace ('' for none).
while IFS=';' read -r status args reads; do
  read -ra words <<<"$args"
  "$tool" "${words[@]}" >expected.out 2>/dev/null || true
  rm -f out.txt
  run "$status" "" -- "${words[@]}" -o out.txt
  cmp -s expected.out out.txt || fail "vexmor $args -o out.txt differs from its standard output"
  if [ -n "$reads" ]; then
    cp "$reads" before.ini
    run 2 "^vexmor: -o $reads is the profile being read \($reads\)" -- "${words[@]}" -o "$reads"
    cmp -s before.ini "$reads" || fail "vexmor $args -o $reads changed the profile"
  fi
done <<'COMMANDS'
0;countries;
0;countries --json;
0;show profile.ini 1080;profile.ini
0;show profile.ini 1080 --format json;profile.ini
0;show profile.ini 1080 --json;profile.ini
0;matrix profile.ini --format json;profile.ini
0;matrix --country 1080 --country 1222 profile.ini --format json;profile.ini
0;map profile.ini;profile.ini
0;map profile.ini --service instantsales --contact address;profile.ini
0;check profile.ini;profile.ini
0;check --json original.ini profile.ini;profile.ini
0;check --format sarif profile.ini;profile.ini
1;check --diff fixable.ini;fixable.ini
0;check --list-rules;
1;diff original.ini edited.ini;edited.ini
0;diff --format html original.ini profile.ini;original.ini
COMMANDS
# --fix mends before it reports: -o naming a profile it would mend is refused
# before any mend, so the profile keeps its bytes.
cp fixable.ini mend.ini
run 2 "^vexmor: -o mend.ini is the profile being read \(mend.ini\)" -- check --fix mend.ini -o mend.ini
cmp -s fixable.ini mend.ini || fail "check --fix mend.ini -o mend.ini changed the profile"
cmp -s original.ini profile.ini || fail "the profile changed"
exit $failed
