#!/usr/bin/env bash
# The README's Emacs configuration, taken from the README itself, as a user's
# init.el with vexmor on PATH: Emacs, started as a user starts it (on a
# terminal, which `script` gives it), opens a profile, eglot starts the
# server, and check's findings on the text arrive as flymake's diagnostics.
#   emacs_readme_config.sh VEXMOR README PROFILE
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/.emacs.d"
ln -s "$(realpath "$1")" "$work/bin/vexmor"
# The first elisp block after the line that names init.el.
"$(dirname "$0")/readme_block.sh" "$2" .emacs.d/init.el elisp Emacs "$work/.emacs.d/init.el"
cp "$3" "$work/profile.ini"
# Loaded after the profile is opened: waits for the diagnostics, writes what
# it found to result, and ends Emacs with 0 when check's findings are there.
cat > "$work/expect.el" <<'ELISP'
;; -*- lexical-binding: t -*-
(let ((deadline (+ (float-time) 60))
      (buffer (get-file-buffer "profile.ini")))
  (cl-labels ((codes ()
                (sort (mapcar (lambda (d)
                                (format "%s@%d"
                                        (plist-get (alist-get 'eglot-lsp-diag (flymake-diagnostic-data d)) :code)
                                        (with-current-buffer buffer (line-number-at-pos (flymake-diagnostic-beg d)))))
                              (with-current-buffer buffer (flymake-diagnostics)))
                      #'string<))
              (finish (status text)
                (with-temp-file "result" (insert text "\n"))
                (kill-emacs status))
              (poll ()
                (let ((found (and buffer (bound-and-true-p flymake-mode) (codes))))
                  (cond ((and (member "unknown-key@11" found) (member "missing-office-section@4" found))
                         (finish 0 (format "README config: %d diagnostics from vexmor in %s"
                                           (length found) (with-current-buffer buffer major-mode))))
                        ((> (float-time) deadline)
                         (finish 1 (format "README config: mode %s, eglot %s, diagnostics %S"
                                           (and buffer (with-current-buffer buffer major-mode))
                                           (and buffer (with-current-buffer buffer (eglot-current-server)))
                                           found)))
                        (t (run-with-timer 0.05 nil #'poll))))))
    (condition-case problem (poll)
      (error (finish 1 (format "README config: %S" problem))))))
ELISP
cd "$work"
# `script` sends the terminal's end-of-file character (C-d) once its own input
# ends, and Emacs takes it as a key: delete-char, which took the profile's
# first byte whenever it came after the file was shown. Its input stays open
# and silent instead, until Emacs is done.
exec {silence}< <(exec sleep 300)
silencer=$!
status=0
PATH=$work/bin:$PATH HOME=$work TERM=xterm \
  timeout 180 script -qec "emacs -nw profile.ini -l $work/expect.el" /dev/null <&"$silence" >/dev/null || status=$?
exec {silence}<&-
kill "$silencer" 2>/dev/null || true
cat result >&2 2>/dev/null || echo "README config: Emacs ended (status $status) without a result" >&2
exit $status
