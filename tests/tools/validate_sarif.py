#!/usr/bin/python3
"""Validates what `vexmor check --format sarif` writes for each profile
against the SARIF 2.1.0 schema, and makes sure the schema really judges: a
log with its version taken away must be refused. Every log lists the same
rules, whatever fired, and each result's rule is among them.
  validate_sarif.py SCHEMA TOOL PROFILE...
"""
import json
import subprocess
import sys

import jsonschema


def main(schema_path, tool, profiles):
    try:
        with open(schema_path, encoding="utf-8") as f:
            schema = json.load(f)
    except OSError as error:
        sys.exit("cannot read the SARIF schema (scripts/bootstrap.sh fetches it): %s" % error)
    validator = jsonschema.validators.validator_for(schema)(schema)
    failed = False
    first_rules = None
    for profile in profiles:
        run = subprocess.run([tool, "check", "--format", "sarif", profile], capture_output=True, text=True)
        if run.returncode not in (0, 1) or run.stderr:
            print("FAILED: %s: exit %d, %s" % (profile, run.returncode, run.stderr.strip()), file=sys.stderr)
            failed = True
            continue
        log = json.loads(run.stdout)
        errors = sorted(validator.iter_errors(log), key=lambda e: list(e.path))
        for error in errors[:10]:
            print("FAILED: %s: %s at /%s" % (profile, error.message, "/".join(map(str, error.path))),
                  file=sys.stderr)
        failed |= bool(errors)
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
        print("%s: valid SARIF 2.1.0, %d results" % (profile, results) if not errors else "%s: invalid" % profile)
        del log["version"]
        if validator.is_valid(log):
            print("FAILED: the schema accepts a log without a version", file=sys.stderr)
            failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
