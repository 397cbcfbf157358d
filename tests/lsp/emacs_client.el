;;; emacs_client.el --- vexmor lsp in Emacs with eglot  -*- lexical-binding: t -*-
;; Opens the profile, starts eglot on it and checks what Emacs is given:
;; flymake's diagnostics against `vexmor check --format json' on the same
;; file, a hover on an office, and a country completed by its name. Exits 1
;; with the reason on the first failure, 0 when all held.
;;   VEXMOR_TOOL=vexmor VEXMOR_PROFILE=profile.ini emacs --batch -Q -l emacs_client.el

(require 'package)
;; -Q skips Debian's site start, which is what puts its elpa packages
;; (elpa-eglot and the newer project, xref, ... it needs) in reach.
(setq package-directory-list '("/usr/share/emacs/site-lisp/elpa"))
(package-initialize)
(require 'eglot)
(require 'flymake)
(require 'cl-lib)

(defvar vexmor-tool (getenv "VEXMOR_TOOL"))
(defvar vexmor-profile (getenv "VEXMOR_PROFILE"))

(defun vexmor-fail (format-string &rest args)
  (message "emacs client: failed: %s" (apply #'format format-string args))
  (kill-emacs 1))

(defun vexmor-wait (predicate what)
  "Let Emacs read the server until PREDICATE holds; after a minute, fail
with the text the function WHAT returns."
  (let ((deadline (+ (float-time) 60)))
    (while (not (funcall predicate))
      (when (> (float-time) deadline) (vexmor-fail "%s (waited 60 s)" (funcall what)))
      (accept-process-output nil 0.05))))

(defun vexmor-check-findings (file)
  "check's findings on FILE as sorted \"code@line:column\" strings.
A finding about the profile as a whole has no line: the server puts it on
the first, from its start."
  (with-temp-buffer
    (call-process vexmor-tool nil (list t nil) nil "check" "--format" "json" file)
    (goto-char (point-min))
    (let* ((report (json-parse-buffer :object-type 'alist :null-object nil))
           (files (alist-get 'files report)))
      (unless (= (length files) 1) (vexmor-fail "check's report: %S" report))
      (sort (mapcar (lambda (finding)
                      (format "%s@%d:%d" (alist-get 'code finding)
                              (or (alist-get 'line finding) 1) (or (alist-get 'column finding) 1)))
                    (alist-get 'findings (aref files 0)))
            #'string<))))

(defun vexmor-shown-diagnostics ()
  "flymake's diagnostics in this buffer, as `vexmor-check-findings' writes them."
  (sort (mapcar (lambda (d)
                  (let ((data (alist-get 'eglot-lsp-diag (flymake-diagnostic-data d)))
                        (beg (flymake-diagnostic-beg d)))
                    (format "%s@%d:%d" (plist-get data :code) (line-number-at-pos beg)
                            (save-excursion (goto-char beg) (1+ (current-column))))))
                (flymake-diagnostics))
        #'string<))

(defun vexmor-goto (line column)
  "Point to 1-based LINE, 0-based COLUMN."
  (goto-char (point-min))
  (forward-line (1- line))
  (move-to-column column))

(let ((debug-on-error nil))
  (condition-case problem
      (progn
        (unless (and vexmor-tool vexmor-profile) (vexmor-fail "VEXMOR_TOOL and VEXMOR_PROFILE are needed"))
        (find-file vexmor-profile)
        (add-to-list 'eglot-server-programs (list major-mode vexmor-tool "lsp" "--stdio"))
        ;; eglot-ensure connects after the next command; batch runs none, so
        ;; the hook that command would end with is run here.
        (eglot-ensure)
        (run-hooks 'post-command-hook)
        (vexmor-wait (lambda () (bound-and-true-p eglot--managed-mode))
                     (lambda () "eglot manages the profile"))
        ;; flymake waits for the buffer to be shown in a window; batch has none.
        (flymake-start)
        (let ((expected (vexmor-check-findings vexmor-profile)))
          (when (< (length expected) 3) (vexmor-fail "check finds too little to compare: %S" expected))
          (vexmor-wait (lambda () (equal (vexmor-shown-diagnostics) expected))
                       (lambda () (format "check's findings %S as diagnostics, shown %S"
                                          expected (vexmor-shown-diagnostics))))
          (message "emacs client: %d diagnostics, as check reports" (length expected)))

        ;; Hover on Berlin in [Offices].
        (vexmor-goto 2 2)
        (let* ((hover (jsonrpc-request (eglot-current-server) :textDocument/hover
                                       (eglot--TextDocumentPositionParams)))
               (text (plist-get (plist-get hover :contents) :value)))
          (unless (and (stringp text) (string-search "Germany (1080)" text))
            (vexmor-fail "hover on an office names its country: %S" hover)))

        ;; A country typed by name in a list, completed as eglot does it.
        (vexmor-goto 12 0)
        (insert "RegistrationForeignCountries=Germ\n")
        (forward-line -1)
        (end-of-line)
        (let* ((capf (eglot-completion-at-point))
               (table (nth 2 capf))
               (annotate (plist-get (nthcdr 3 capf) :annotation-function))
               (probe (buffer-substring-no-properties (nth 0 capf) (nth 1 capf)))
               (offered (all-completions probe table))
               (germany (car (member "1080" offered))))
          (unless (equal probe "Germ") (vexmor-fail "completion's prefix: %S" probe))
          (unless (and germany (string-search "Germany" (or (funcall annotate germany) "")))
            (vexmor-fail "completion of Germ offers 1080, Germany: %S"
                         (mapcar (lambda (p) (substring-no-properties (concat p (funcall annotate p))))
                                 offered))))

        (eglot-shutdown (eglot-current-server))
        (message "emacs client: the session passed")
        (kill-emacs 0))
    (error (vexmor-fail "%S" problem))))
