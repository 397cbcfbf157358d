#!/bin/sh
# Runs demo_host.exe under Wine on the current display as a user would: takes
# a screenshot once its dialog is drawn, optionally presses a key in it, then
# closes it with Escape. Checks that the texts it shows hold every line of
# EXPECTED (and of EXPECTED_AFTER once KEY was pressed), that it exits with 0
# and that the screenshot is not blank. Meant for xvfb-run, in a Wine prefix
# of its own: it turns on Wine's desktop window there.
#   run_demo_host.sh DEMO_EXE SCREENSHOT_PNG EXPECTED [--key KEY EXPECTED_AFTER] [DEMO_ARGS...]
set -u
usage="usage: run_demo_host.sh DEMO_EXE SCREENSHOT_PNG EXPECTED [--key KEY EXPECTED_AFTER] [DEMO_ARGS...]"
[ $# -ge 3 ] || { echo "$usage" >&2; exit 2; }
demo=$1 shot=$2 expected=$3
shift 3
key="" expected_after=""
if [ "${1:-}" = "--key" ]; then
    [ $# -ge 3 ] || { echo "$usage" >&2; exit 2; }
    key=$2 expected_after=$3
    shift 3
fi
wine=${WINE:-wine}
wineserver=${WINESERVER:-wineserver}
fail() { echo "run_demo_host: $*" >&2; exit 1; }
[ -n "${WINEPREFIX:-}" ] || fail "WINEPREFIX is not set"
for tool in import convert xdotool; do
    command -v $tool >/dev/null || fail "$tool is missing: scripts/bootstrap.sh installs it"
done

work=$(mktemp -d) || fail "no temporary folder"
trap 'rm -rf "$work"' EXIT
dump=$work/view.txt
dump_windows="Z:$(printf '%s' "$dump" | tr / "\\\\")"
mkdir -p "$(dirname "$shot")"
rm -f "$shot"

# Lines of $2 missing from the view dump $1, one per line; nothing when all
# are there.
missing_lines() {
    while IFS= read -r line || [ -n "$line" ]; do
        case $line in '' | '#'*) continue ;; esac
        grep -Fxq -- "$line" "$1" || printf '%s\n' "$line"
    done <"$2"
}

# Waits up to $1 tenths of a second for the dump to hold every line of $2,
# while the demo runs.
wait_for_view() {
    tries=0
    while [ $tries -lt "$1" ] && kill -0 "$pid" 2>/dev/null; do
        [ -e "$dump" ] && [ -z "$(missing_lines "$dump" "$2")" ] && return 0
        sleep 0.1
        tries=$((tries + 1))
    done
    [ -e "$dump" ] && [ -z "$(missing_lines "$dump" "$2")" ]
}

# Whether the screenshot $1 shows more than a bare desktop, which is one
# colour: the dialog's text and frame give more. Sets colours and spread.
convert=$(command -v /usr/bin/convert || command -v convert)  # ImageMagick itself, whatever PATH says
looks_drawn() {
    colours=$("$convert" "$1" -format '%k' info:) || fail "cannot read $1"
    spread=$("$convert" "$1" -format '%[fx:standard_deviation]' info:) || fail "cannot read $1"
    awk -v c="$colours" -v s="$spread" 'BEGIN { exit !(c >= 8 && s > 0.05) }'
}

report_view() {
    echo "run_demo_host: $1; missing:" >&2
    [ -e "$dump" ] && missing_lines "$dump" "$2" | sed 's/^/  /' >&2
    echo "run_demo_host: the dialog shows:" >&2
    [ -e "$dump" ] && sed 's/^/  /' "$dump" >&2
}

# A server left from an earlier test holds the display that test had; let it
# end so this run gets one on this display.
"$wineserver" -w
# Wine's own desktop window draws the dialog's frame and caption, as Windows
# would; without a window manager nothing else would. The desktop is chosen
# when the server starts, so the setting needs a server of its own, once.
configured=$WINEPREFIX/vexmor-virtual-desktop
if [ ! -e "$configured" ]; then
    if ! "$wine" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null ||
        ! "$wine" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null; then
        fail "cannot configure the Wine prefix"
    fi
    # Wine's own Tahoma and Marlett (caption buttons), from the fonts-wine
    # package, are not put into a new prefix; without them the dialog font
    # falls back to whatever fontconfig offers.
    if [ -d /usr/share/wine/fonts ]; then
        ln -sf /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" ||
            fail "cannot add Wine's fonts to the prefix"
    fi
    "$wineserver" -w
    touch "$configured"
fi

# The test closes the dialog with Escape; --exit-after only ends a demo that
# never gets the key.
"$wine" "$demo" "$@" --exit-after 300000 --dump "$dump_windows" &
pid=$!
failure=""
# The dump is written once the dialog has been drawn (Wine may first have to
# set up the prefix), and again after every change of the view.
tries=0
while [ ! -e "$dump" ] && kill -0 "$pid" 2>/dev/null && [ $tries -lt 600 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
# The waits below are long for a loaded machine; each ends as soon as what it
# waits for is there.
if ! wait_for_view 600 "$expected"; then
    report_view "the first view is not as expected" "$expected"
    failure="first view"
else
    # Wine hands its drawing to the X server a moment later: the screen is
    # taken again until it shows more than a bare desktop.
    tries=0
    while import -window root "$shot" && ! looks_drawn "$shot" && [ $tries -lt 300 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    [ -s "$shot" ] || failure="import"
    if [ -n "$key" ]; then
        xdotool key "$key"
        if ! wait_for_view 600 "$expected_after"; then
            report_view "the view after $key is not as expected" "$expected_after"
            failure="view after $key"
        fi
    fi
fi
if kill -0 "$pid" 2>/dev/null; then
    xdotool key Escape
    tries=0
    while kill -0 "$pid" 2>/dev/null && [ $tries -lt 100 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill -0 "$pid" 2>/dev/null && failure=${failure:-"Escape did not close the dialog"}
fi
wait "$pid"
status=$?
"$wineserver" -w

[ -z "$failure" ] || fail "failed: $failure"
[ "$status" -eq 0 ] || fail "demo_host exited with $status"
[ -s "$shot" ] || fail "no screenshot in $shot"
looks_drawn "$shot" || fail "$shot looks blank ($colours colours, standard deviation $spread)"
echo "run_demo_host: $shot: $colours colours, standard deviation $spread"
