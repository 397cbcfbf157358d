"""What the tests of the Python package share: the source tree, the profiles, the build's settings.

CTest runs them with the package from the source tree (PYTHONPATH) and the
native build's library (VEXMOR_LIBRARY); tests/python/CMakeLists.txt sets
the VEXMOR_TEST_* variables below from the build's configuration.
"""

from __future__ import annotations

import os
import pathlib
from typing import Dict, Iterator

import pytest

import vexmor
from vexmor import _library

SOURCE = pathlib.Path(__file__).resolve().parents[2]

# The shipped example and the profiles the builds are compared on.
PROFILES: Dict[str, pathlib.Path] = {
    "example": SOURCE / "examples" / "example.ini",
    "precedence": SOURCE / "tests" / "compare" / "profiles" / "precedence.ini",
    "written_by_hand": SOURCE / "tests" / "compare" / "profiles" / "written_by_hand.ini",
}


def setting(name: str) -> str:
    """A VEXMOR_TEST_* variable that the CTest run sets; a test that needs one fails without it."""
    value = os.environ.get(f"VEXMOR_TEST_{name}")
    if value is None:
        pytest.fail(f"VEXMOR_TEST_{name} is not set: run the tests through ctest")
    return value


@pytest.fixture
def keep_library() -> Iterator[None]:
    """The library loaded before the test is the one loaded after it, whatever the test loads."""
    vexmor.countries()  # loads it
    loaded = _library._loaded
    try:
        yield
    finally:
        _library._loaded = loaded
