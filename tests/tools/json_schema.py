"""A JSON Schema for the tests that validate the tool's JSON against one: the
schema checked against its own draft, and a document's errors said with
where they stand, each by its deepest cause (inside a oneOf, the branch that
got furthest into the document), at most ten a document."""
import json
import sys

import jsonschema


def load_validator(path, what):
    """The validator of the schema at `path`, for the draft it names; exits saying `what` could not be read."""
    try:
        with open(path, encoding="utf-8") as f:
            schema = json.load(f)
    except OSError as error:
        sys.exit("cannot read %s: %s" % (what, error))
    kind = jsonschema.validators.validator_for(schema)
    kind.check_schema(schema)
    return kind(schema)


def valid(validator, document, what):
    """Whether `document` is valid; each error said on standard error, naming `what`."""
    errors = sorted(validator.iter_errors(document), key=lambda e: list(e.path))
    for error in errors[:10]:
        while error.context:
            error = max(error.context, key=lambda cause: len(cause.absolute_path))
        message = error.message if len(error.message) <= 300 else error.message[:300] + "..."
        print("FAILED: %s: %s at /%s" % (what, message, "/".join(map(str, error.absolute_path))), file=sys.stderr)
    return not errors
