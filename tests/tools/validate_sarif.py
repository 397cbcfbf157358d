#!/usr/bin/python3
"""Validates what `vexmor check --format sarif` writes for each profile
against the SARIF 2.1.0 schema, and makes sure the schema really judges: a
log with its version taken away must be refused. Every log lists the same
rules, whatever fired, each with its descriptions, help and level as
`vexmor check --list-rules --json` gives them, and each result's rule is
among them. Then, run in a folder of its own over files whose names hold a
blank and characters that are no ASCII, and one file that cannot be read:
the log is valid, its URIs are relative to SRCROOT, which names that folder,
percent-encoded and leading back to the files, and its invocation gives the
process's exit status.
  validate_sarif.py SCHEMA TOOL PROFILE...
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

from json_schema import load_validator, valid


def main(schema_path, tool, profiles):
    validator = load_validator(schema_path, "the SARIF schema (scripts/bootstrap.sh fetches it)")
    failed = False
    first_rules = None
    for profile in profiles:
        run = subprocess.run([tool, "check", "--format", "sarif", profile], capture_output=True, text=True)
        if run.returncode not in (0, 1) or run.stderr:
            print("FAILED: %s: exit %d, %s" % (profile, run.returncode, run.stderr.strip()), file=sys.stderr)
            failed = True
            continue
        log = json.loads(run.stdout)
        is_valid = valid(validator, log, profile)
        failed |= not is_valid
        for run_ in log.get("runs", []):
            rules = run_["tool"]["driver"].get("rules", [])
            first_rules = rules if first_rules is None else first_rules
            if rules != first_rules:
                print("FAILED: %s: the rules differ from those of %s" % (profile, profiles[0]), file=sys.stderr)
                failed = True
            listed = {rule["id"] for rule in rules}
            for result in run_.get("results", []):
                if result["ruleId"] not in listed:
                    print("FAILED: %s: rule %s is not listed" % (profile, result["ruleId"]), file=sys.stderr)
                    failed = True
        results = sum(len(run_.get("results", [])) for run_ in log.get("runs", []))
        print("%s: valid SARIF 2.1.0, %d results" % (profile, results) if is_valid else "%s: invalid" % profile)
        del log["version"]
        if validator.is_valid(log):
            print("FAILED: the schema accepts a log without a version", file=sys.stderr)
            failed = True
    failed |= not rules_as_listed(tool, first_rules)
    failed |= not locations_and_invocation(validator, tool, profiles[0])
    sys.exit(1 if failed else 0)


def problem(text):
    print("FAILED: " + text, file=sys.stderr)
    return False


def rules_as_listed(tool, rules):
    listed = json.loads(subprocess.run([tool, "check", "--list-rules", "--json"], capture_output=True,
                                       text=True, check=True).stdout)
    ok = [rule["id"] for rule in rules] == [rule["code"] for rule in listed] or problem("the rules' order differs")
    for rule, row in zip(rules, listed):
        wanted = {"shortDescription": row["summary"], "fullDescription": row["why"],
                  "level": row["severity"], "help": row["help"]}
        got = {"shortDescription": rule["shortDescription"]["text"], "fullDescription": rule["fullDescription"]["text"],
               "level": rule["defaultConfiguration"]["level"], "help": rule["help"]["text"][:len(row["help"])]}
        if got != wanted or row["bad"] not in rule["help"]["markdown"] or row["good"] not in rule["help"]["markdown"]:
            ok = problem("rule %s: %s, not %s as --list-rules says" % (rule["id"], got, wanted))
        if (row["fixes"] or "") not in rule["help"]["text"] or rule.get("properties", {}).get("fix") != row["fix"]:
            ok = problem("rule %s does not say what --fix does about it" % rule["id"])
    return ok


def locations_and_invocation(validator, tool, profile):
    tool = os.path.abspath(tool)
    ok = True
    with tempfile.TemporaryDirectory() as work:
        names = ["with blank.ini", "fa\u00e7ade \u00fcnic\u00f6de.ini", os.path.join("sub folder", "%25 #1.ini")]
        for name in names:
            os.makedirs(os.path.join(work, os.path.dirname(name)), exist_ok=True)
            shutil.copy(profile, os.path.join(work, name))
        outside = os.path.join(os.path.dirname(work), os.path.basename(work) + "-outside.ini")
        shutil.copy(profile, outside)
        try:
            for args, status in ((names + [outside], 1), (names + ["missing.ini"], 2)):
                run = subprocess.run([tool, "check", "--format", "sarif"] + args, cwd=work, capture_output=True)
                log = json.loads(run.stdout)
                if not valid(validator, log, "in a folder of its own") or run.returncode != status:
                    ok = problem("in a folder of its own: exit %d, expected %d" % (run.returncode, status))
                run_ = log["runs"][0]
                base = run_["originalUriBaseIds"]["SRCROOT"]["uri"]
                if base != "file://" + urllib.parse.quote(os.path.realpath(work)) + "/":
                    ok = problem("SRCROOT is %s, not the folder the tool ran in" % base)
                invocation = run_["invocations"][0]
                if invocation != {"exitCode": status, "executionSuccessful": status != 2}:
                    ok = problem("the invocation says %s for exit status %d" % (invocation, status))
                for result in run_["results"]:
                    location = result["locations"][0]["physicalLocation"]["artifactLocation"]
                    uri = location["uri"]
                    if any(c not in "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~/%:"
                           for c in uri):
                        ok = problem("the URI %r is not percent-encoded" % uri)
                    where = urllib.parse.urljoin(base, uri) if location.get("uriBaseId") == "SRCROOT" else uri
                    path = urllib.parse.unquote(urllib.parse.urlparse(where).path)
                    if location.get("uriBaseId") != ("SRCROOT" if uri[:5] != "file:" else None) or \
                            not os.path.isfile(path):
                        ok = problem("the URI %r (base %s) leads to no file" % (uri, location.get("uriBaseId")))
                uris = {result["locations"][0]["physicalLocation"]["artifactLocation"]["uri"]
                        for result in run_["results"]}
                wanted = {urllib.parse.quote(name) for name in names}
                if not wanted <= uris:
                    ok = problem("the URIs %s lack the relative %s" % (sorted(uris), sorted(wanted - uris)))
        finally:
            os.remove(outside)
    print("relative and absolute URIs, percent-encoded; invocations: %s" % ("valid" if ok else "FAILED"))
    return ok


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
