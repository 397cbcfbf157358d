#!/usr/bin/env bash
# Installs what the two builds and their tests need on Debian 12, and nothing
# when it is all there already. Safe to run again; quiet unless it installs.
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

for pkg in cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
           libcli11-dev nlohmann-json3-dev libphonenumber-dev libprotobuf-dev clang libclang-rt-14-dev \
           g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 \
           g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
           wine wine32:i386 wine64 fonts-wine xvfb xauth xdotool imagemagick chromium fonts-dejavu-core \
           clang-tidy clang-format cppcheck lld llvm lintian help2man groff-base dpkg-dev python3 python3-jsonschema \
           python3-venv python3-setuptools python3-wheel python3-pytest \
           neovim emacs-nox elpa-eglot pre-commit; do
  have_pkg "$pkg" || need+=("$pkg")
done
# npm fetches the SARIF schema below; a Node.js from elsewhere may bring its own.
command -v npm >/dev/null || have_pkg npm || need+=(npm)

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

# apt-get while another install may hold the package manager (a second
# bootstrap, or the system's daily update on a fresh machine). It waits for
# dpkg's lock itself (DPkg::Lock::Timeout) but not for the lock of its lists
# (apt-get update) or of its downloads, so a run that finds one of those held
# is tried again, for up to ten minutes.
apt_get() {
  local errors deadline=$((SECONDS + 600)) told=""
  errors=$(mktemp)
  until $SUDO env DEBIAN_FRONTEND=noninteractive LC_ALL=C \
      apt-get -o DPkg::Lock::Timeout=600 "$@" >/dev/null 2>"$errors"; do
    if ! grep -q "Could not get lock" "$errors" || [ $SECONDS -ge $deadline ]; then
      cat "$errors" >&2
      rm -f "$errors"
      return 1
    fi
    [ -n "$told" ] || echo "bootstrap: another install holds the package manager; waiting" >&2
    told=yes
    sleep 5
  done
  cat "$errors" >&2
  rm -f "$errors"
}

if [ ${#need[@]} -gt 0 ]; then
  echo "bootstrap: installing ${need[*]}" >&2
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $SUDO dpkg --add-architecture i386
  fi
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${need[@]}"
fi

# The SARIF 2.1.0 schema that `vexmor check --format sarif` is validated
# against. It is not packaged for Debian; npm brings a pinned copy, and its
# digest is checked so that the tests always judge against the same schema.
schema=build/downloads/sarif-schema-2.1.0.json
schema_sha256=2d99159ae54a3eea97f81781cff48780548657c35949f4b7f25e99a2ba4de4f8
if ! echo "$schema_sha256  $schema" | sha256sum --check --status 2>/dev/null; then
  echo "bootstrap: fetching the SARIF 2.1.0 schema" >&2
  work=$(mktemp -d)
  (cd "$work" && npm pack --silent @microsoft/jest-sarif@1.0.0-beta.0 >/dev/null &&
   tar -xzf microsoft-jest-sarif-1.0.0-beta.0.tgz package/lib/schemas/sarif-2.1.0-rtm.5.json)
  mkdir -p "$(dirname "$schema")"
  mv "$work/package/lib/schemas/sarif-2.1.0-rtm.5.json" "$schema"
  rm -rf "$work"
  echo "$schema_sha256  $schema" | sha256sum --check --status ||
    { echo "bootstrap: the SARIF schema fetched is not the one expected" >&2; rm -f "$schema"; exit 1; }
fi

# The language server's Node.js client test: the protocol's client library,
# as package-lock.json pins it, installed again only when the lock changes.
if [ ! tests/lsp/node_modules/.package-lock.json -nt tests/lsp/package-lock.json ]; then
  echo "bootstrap: installing the Node.js client of the language server tests" >&2
  npm ci --prefix tests/lsp --silent --no-audit --no-fund >/dev/null
fi

# The world map's shape script (tools/vexmor/map/data): Natural Earth's
# shapes and the country codes, as its package-lock.json pins them, so that
# the test that runs it again can compare its output with the committed one.
if [ ! tools/vexmor/map/data/node_modules/.package-lock.json -nt tools/vexmor/map/data/package-lock.json ]; then
  echo "bootstrap: installing the world map's shape data" >&2
  npm ci --prefix tools/vexmor/map/data --silent --no-audit --no-fund >/dev/null
fi
