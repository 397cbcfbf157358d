#!/usr/bin/env bash
# Renders `vexmor matrix --format html` in headless Chromium, keeps the
# screenshot as an artifact and checks what the page shows: every country's
# row, the cells of a known country, and the four kinds' colours on screen.
#   matrix_html_in_chromium.sh TOOL PROFILE ARTIFACT_DIR
set -euo pipefail
tool=$1 profile=$2 artifacts=$3
mkdir -p "$artifacts"
page="$artifacts/matrix.html" shot="$artifacts/matrix.png"
"$tool" matrix "$profile" --format html -o "$page"

browser=$(command -v chromium || command -v chromium-browser || true)
[ -n "$browser" ] || { echo "chromium is not installed (scripts/bootstrap.sh installs it)" >&2; exit 1; }
flags=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
       --disable-sync --user-data-dir="$(mktemp -d)" --window-size=1600,1000)
# Chromium refuses to start as root without it; users' runs keep the sandbox.
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)

dom=$(timeout 120 "$browser" "${flags[@]}" --dump-dom "file://$(realpath "$page")" 2>/dev/null)
timeout 120 "$browser" "${flags[@]}" --screenshot="$shot" "file://$(realpath "$page")" >/dev/null 2>&1

fail() { echo "FAILED: $*" >&2; exit 1; }
rows=$(grep -o '<tr id="country-[0-9]*"' <<<"$dom" | wc -l)
[ "$rows" -eq 236 ] || fail "the page shows $rows country rows, not 236"
row=$(grep -o '<tr id="country-1080">.*</tr>' <<<"$dom" | head -n 1)
grep -q 'Germany' <<<"$row" || fail "row 1080 does not name Germany"
grep -q 'data-kind="local"[^>]*><span class="office">Example GmbH</span><span class="text">030 5550 180' <<<"$row" \
  || fail "row 1080 does not show Example GmbH's local modem number"
grep -q 'https://www.example.de/' <<<"$row" || fail "row 1080 does not show its web site"
grep -q '<script' <<<"$dom" && fail "the page carries a script"
grep -Eq '(src|href)="https?:' <<<"$dom" && fail "the page loads something from the network"

[ -s "$shot" ] || fail "no screenshot"
# /usr/bin/convert is ImageMagick itself; another convert may come first on PATH.
convert=$(command -v /usr/bin/convert || command -v convert)
colours=$("$convert" "$shot" -format %c histogram:info:-)
for colour in DFF3E4 DDE9FB FFF1C9 F9D6D5; do
  grep -qi "#$colour" <<<"$colours" || fail "colour #$colour (one kind of cell) is not on screen"
done
echo "matrix page checked: 236 rows, screenshot in $shot"
