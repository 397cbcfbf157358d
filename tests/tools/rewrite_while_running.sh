#!/usr/bin/env bash
# Runs `vexmor matrix`, `check` or `diff` again and again on a profile that a
# writer keeps replacing with one of two versions: truncated and rewritten in
# place, overwritten in place, and replaced by renaming a new file over it.
# Every run must print exactly what the command prints for one version the
# file really held, with that version's exit status, and nothing on standard
# error; or, when the file never stood still long enough to be read, say so
# and exit 2. An answer that mixes versions, one from a half-written file, a
# crash or a sanitizer's report fails.
#   rewrite_while_running.sh TOOL WORK_DIR matrix|check|diff
set -euo pipefail
export LC_ALL=C
[[ $# -eq 3 && ($3 == matrix || $3 == check || $3 == diff) ]] ||
  { echo "usage: $0 TOOL WORK_DIR matrix|check|diff" >&2; exit 2; }
tool=$1 work=$2 command=$3

phase_us=1000000 # how long the writer keeps rewriting, per way of writing
max_writes=20000 # and at most this many rewrites
max_runs=300     # runs of the tool per way of writing, at most

live=$work/profile.ini stop=$work/stop done=$work/writer-done
writer_pid=""
cleanup() {
  if [[ -n $writer_pid ]]; then
    touch "$stop"
    wait "$writer_pid" || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
rm -rf "$work"
mkdir -p "$work/expected"

# A profile of COUNT offices, each with every office key, named after MARK. Office i
# lives in country FIRST + i*STEP and serves SPAN countries from there locally
# and the next two from abroad; the last office serves every country from
# abroad. Web addresses carry PAD filler bytes, so the two versions' addresses
# differ in length as well as in text.
profile() {
  local mark=$1 count=$2 first=$3 step=$4 span=$5 pad=$6
  local filler i j home locals foreign service group item
  filler=$(printf "%${pad}s" "" | tr ' ' 'x')
  echo "; $mark: generated, $count offices"
  echo "[Offices]"
  for ((i = 0; i < count; i++)); do echo "${mark}Office$i="; done
  for ((i = 0; i < count; i++)); do
    home=$((first + i * step))
    locals=$home
    for ((j = 1; j < span; j++)); do locals+="|$((home + j))"; done
    foreign="$((home + span))|$((home + span + 1))"
    ((i == count - 1)) && foreign=0
    echo
    echo "[Office${mark}Office$i]"
    echo "Office=$mark office $i"
    echo "Country=$home"
    echo "Tax=$((i % 3))"
    for service in Registration InstantSales; do
      for group in Local Foreign; do
        if [[ $group == Local ]]; then echo "$service${group}Countries=$locals"; else echo "$service${group}Countries=$foreign"; fi
        for item in Modem Phone Fax Help; do
          echo "$service$group${item}Number=$mark $i ${service:0:3} ${group:0:3} $item 555 0$((100 + i))"
          echo "$service$group${item}Free=$(((i + ${#item}) % 2))"
        done
        echo "$service${group}MailAddress=$mark office $i|@Department@|$i $group Street|$((10000 + home)) $mark City"
      done
    done
  done
  echo
  echo "[WebSites]"
  for ((i = 0; i < count; i += 4)); do
    echo "https://www.${mark,,}.example/$filler/$i/=$((first + i * step))|$((first + i * step + 1))"
  done
  echo "https://www.${mark,,}.example/$filler/=0"
  echo
  echo "[SalesInformation]"
  echo "TaxRates=$mark prices: $((count % 20)) percent tax on everything."
}

# Alpha: 24 offices, web addresses of about 30 bytes, every contact filled;
# bravo: 40 offices elsewhere, web addresses of about 230 bytes, a mistyped key
# and a contact missing for many countries, so `check` has findings for it alone.
profile Alpha 24 1000 9 3 1 >"$work/alpha.ini"
profile Bravo 40 1004 5 2 200 |
  sed -e '/^\[OfficeBravoOffice7\]/,/^$/s/^RegistrationLocalFaxFree=/RegistrationLocalFaxFre=/' \
      -e '/^RegistrationForeignHelpNumber=Bravo 39 /d' >"$work/bravo.ini"
# Comment lines bring alpha to bravo's size, so that overwriting one with the
# other in place never leaves the file longer or shorter than either.
size=$(stat -c %s "$work/bravo.ini")
left=$((size - $(stat -c %s "$work/alpha.ini")))
while ((left > 0)); do
  if ((left == 1)); then echo; else printf ';%*s\n' $((left > 100 ? 98 : left - 2)) ""; fi
  left=$((left > 100 ? left - 100 : 0))
done >>"$work/alpha.ini"
(($(stat -c %s "$work/alpha.ini") == size && size < 1048576)) || { echo "alpha and bravo do not fit the writer" >&2; exit 1; }

# The runs: two forms of the command, taken in turn.
forms=2
form() {
  case $command:$1 in
    matrix:0) args=(matrix "$live" --format csv) ;;
    matrix:1) args=(matrix "$live") ;;
    check:0) args=(check --json "$live") ;;
    check:1) args=(check "$live") ;;
    diff:0) args=(diff "$work/alpha.ini" "$live") ;;
    diff:1) args=(diff --json "$live" "$work/bravo.ini") ;;
  esac
}

# What each form prints for each version, read from the very path the runs
# read, since outputs name it. "empty" is what a reader finds between the
# truncation and the write of a rewrite: the file does hold that for a moment.
for version in alpha bravo empty; do
  if [[ $version == empty ]]; then : >"$live"; else cp "$work/$version.ini" "$live"; fi
  for ((f = 0; f < forms; f++)); do
    form "$f"
    status=0
    "$tool" "${args[@]}" >"$work/expected/$version.$f.out" 2>"$work/expected/$version.$f.err" || status=$?
    echo "$status" >"$work/expected/$version.$f.status"
    if [[ $status -gt 1 || -s $work/expected/$version.$f.err ]]; then
      echo "FAILED: vexmor ${args[*]} on the $version version exits $status, standard error:" >&2
      cat "$work/expected/$version.$f.err" >&2
      exit 1
    fi
  done
done
for ((f = 0; f < forms; f++)); do
  form "$f"
  if cmp -s "$work/expected/alpha.$f.out" "$work/expected/bravo.$f.out"; then
    echo "FAILED: vexmor ${args[*]} prints the same for both versions: nothing tells them apart" >&2
    exit 1
  fi
done

# Replaces the profile with bravo and alpha in turn until told to stop, for at
# most phase_us microseconds and max_writes rewrites. dd puts each version in
# place with one write().
writer() {
  local how=$1 i=0 now end next
  now=${EPOCHREALTIME/./}
  end=$((now + phase_us))
  while ((i < max_writes && now < end)) && [[ ! -e $stop ]]; do
    next=$work/alpha.ini
    ((i % 2 == 0)) && next=$work/bravo.ini
    # A save that fails (a full disk, say) leaves a file no version gives:
    # the phase says so rather than blame the tool.
    if ! case $how in
      truncate) dd if="$next" of="$live" bs=1M iflag=fullblock status=none ;;
      overwrite) dd if="$next" of="$live" bs=1M iflag=fullblock conv=notrunc status=none ;;
      rename) cp "$next" "$work/next.ini" && mv -f "$work/next.ini" "$live" ;;
    esac; then
      echo "the writer could not save the profile ($how), after $i saves" >"$work/writer-failed"
      break
    fi
    i=$((i + 1))
    now=${EPOCHREALTIME/./}
  done
  echo "$i" >"$done"
}

failures=0 total_runs=0
# Counts a run that answered for no state of the file and, for the first one,
# shows why: the tool's standard error (a sanitizer's report) and the output.
fail() {
  local out=$1 err=$2 status=$3 f=$4 what=$5 version
  failures=$((failures + 1))
  ((failures == 1)) || return 0
  form "$f"
  {
    echo "FAILED: $what: vexmor ${args[*]} exits $status and prints what no version of the profile gives"
    echo "--- standard error:"
    head -c 20000 "$err"
    for version in alpha bravo; do
      echo "--- differences from the $version version's output (exit $(<"$work/expected/$version.$f.status")):"
      diff "$work/expected/$version.$f.out" "$out" | head -n 12 || true
    done
  } >&2
}

# What a run says when no single version could be read while it waited.
kept_changing="^vexmor: $live: kept changing while it was read"

# Runs the tool while the writer rewrites the profile HOW and sorts every run
# by the state of the file its output and exit status belong to.
phase() {
  local how=$1 runs=0 status f version matched
  local -A count=([alpha]=0 [bravo]=0 [empty]=0 [changing]=0 [killed]=0)
  local versions=(alpha bravo)
  # Renaming only ever puts whole versions in place.
  [[ $how == truncate ]] && versions+=(empty)
  rm -f "$stop" "$done" "$work/writer-failed"
  cp "$work/alpha.ini" "$live"
  writer "$how" &
  writer_pid=$!
  while ((runs < max_runs)) && [[ ! -e $done ]]; do
    f=$((runs % forms))
    form "$f"
    status=0
    "$tool" "${args[@]}" >"$work/run.out" 2>"$work/run.err" || status=$?
    runs=$((runs + 1))
    matched=""
    if [[ ! -s $work/run.err ]]; then
      for version in "${versions[@]}"; do
        if [[ $status == "$(<"$work/expected/$version.$f.status")" ]] &&
          cmp -s "$work/run.out" "$work/expected/$version.$f.out"; then
          matched=$version
          break
        fi
      done
    fi
    if [[ -n $matched ]]; then
      count[$matched]=$((count[$matched] + 1))
    elif ((status == 137)) && [[ ! -s $work/run.out ]]; then
      # SIGKILL comes only from outside (the kernel out of memory): no answer.
      count[killed]=$((count[killed] + 1))
    elif [[ $how != rename && $status == 2 && ! -s $work/run.out ]] && grep -q "$kept_changing" "$work/run.err" &&
      (($(wc -l <"$work/run.err") == 1)); then
      count[changing]=$((count[changing] + 1))
    else
      fail "$work/run.out" "$work/run.err" "$status" "$f" "run $runs, profile rewritten ($how)"
    fi
  done
  touch "$stop"
  wait "$writer_pid"
  writer_pid=""
  echo "$how: $runs runs during $(<"$done") rewrites: ${count[alpha]} alpha, ${count[bravo]} bravo," \
    "${count[empty]} empty file, ${count[changing]} kept changing, ${count[killed]} killed from outside," \
    "$((runs - count[alpha] - count[bravo] - count[empty] - count[changing] - count[killed])) neither"
  if [[ -e $work/writer-failed ]]; then
    echo "FAILED: $(<"$work/writer-failed"): no fault of the tool's, but nothing is shown either" >&2
    failures=$((failures + 1))
  fi
  if ((runs == count[killed])); then
    echo "FAILED: no run of the tool answered while the profile was rewritten ($how)" >&2
    failures=$((failures + 1))
  fi
  total_runs=$((total_runs + runs))
}

phase truncate
phase overwrite
phase rename
if ((failures > 0)); then
  echo "FAILED: $failures runs of vexmor $command out of $total_runs answered for no version of the profile" >&2
  exit 1
fi
echo "vexmor $command: all $total_runs runs answered for one state of the profile"
