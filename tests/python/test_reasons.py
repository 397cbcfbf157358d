"""Why the library answered: a missing profile says so in the answer, one that gives no text raises."""

from __future__ import annotations

import ctypes
import errno
import os
import pathlib
import subprocess
import sys
from typing import Any, Callable, Dict

import pytest
from conftest import PROFILES, setting

import vexmor
from vexmor import _library

CALLS: Dict[str, Callable[[pathlib.Path], Any]] = {
    "lookup": lambda path: vexmor.lookup(path, 1080),
    "lookup_all": lambda path: vexmor.lookup_all(path, [1080, 1222]),
    "web_site": lambda path: vexmor.web_site(path, 1080),
    "tax_information": lambda path: vexmor.tax_information(path),
}


def test_the_answer_says_whether_the_profile_or_the_built_in_office_gave_it(tmp_path: pathlib.Path) -> None:
    missing = tmp_path / "missing.ini"
    assert vexmor.lookup(missing, 1080).source == "built-in"
    assert {answer.source for answer in vexmor.lookup_all(missing).values()} == {"built-in"}
    assert vexmor.lookup(PROFILES["example"], 1080).source == "profile"
    assert {answer.source for answer in vexmor.lookup_all(PROFILES["example"]).values()} == {"profile"}
    # Otherwise the built-in answer is the one the library gives for the empty path.
    assert vexmor.web_site(missing, 1080) == vexmor.web_site("", 1080)
    assert vexmor.tax_information(missing) == ""


def _folder(tmp_path: pathlib.Path) -> pathlib.Path:
    path = tmp_path / "folder.ini"
    path.mkdir()
    return path


def _unreadable(tmp_path: pathlib.Path) -> pathlib.Path:
    # As root a file's mode stops no read; a FIFO is a file the library refuses to read.
    path = tmp_path / "unreadable.ini"
    os.mkfifo(path)
    return path


@pytest.mark.parametrize("call", sorted(CALLS))
@pytest.mark.parametrize(
    "make, raised, code",
    [(_folder, IsADirectoryError, errno.EISDIR), (_unreadable, PermissionError, errno.EACCES)],
    ids=["folder", "unreadable"],
)
def test_a_profile_that_gives_no_text_raises(
    tmp_path: pathlib.Path, call: str, make: Callable[[pathlib.Path], pathlib.Path], raised: type, code: int
) -> None:
    path = make(tmp_path)
    with pytest.raises(raised) as error:
        CALLS[call](path)
    assert error.value.errno == code
    assert error.value.filename == str(path)


class ReasonedLibrary:
    """Every export answers `result` (0: failed) and leaves `code` as the thread's last error, as the library does."""

    def __init__(self, code: int, result: int = 0) -> None:
        self.code = code
        self.result = result

    def __getattr__(self, name: str) -> Any:
        def export(*arguments: Any) -> int:
            ctypes.set_errno(self.code)
            # The list call answers the number of records it filled.
            return arguments[2] if self.result and name == "GetInternationalDataList" else self.result

        return export


@pytest.mark.parametrize("call", sorted(CALLS))
@pytest.mark.parametrize(
    "code, raised", [(errno.EAGAIN, vexmor.ProfileKeptChangingError), (errno.ENOMEM, MemoryError)],
    ids=["kept-changing", "out-of-memory"]
)
def test_a_failed_call_raises_what_its_code_says(keep_library: None, call: str, code: int, raised: type) -> None:
    _library._loaded = ReasonedLibrary(code)  # type: ignore[assignment]
    with pytest.raises(raised) as error:
        CALLS[call](PROFILES["example"])
    if isinstance(error.value, OSError):
        assert error.value.errno == code and error.value.filename == str(PROFILES["example"])


# A failing operator new preloaded into a Python: the library's allocations
# are refused one by one, the N-th after vexmor_test_fail_allocation(N).
FAILING_NEW = r"""
#include <cstdlib>
#include <new>
static long countdown = 0;
extern "C" __attribute__((visibility("default"))) void vexmor_test_fail_allocation(long n) { countdown = n; }
void* operator new(std::size_t size) {
    if (countdown > 0 && --countdown == 0) throw std::bad_alloc();
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
"""

WALK = r"""
import ctypes, sys, vexmor
fail = ctypes.CDLL(sys.argv[1]).vexmor_test_fail_allocation
refused = 0
for n in range(1, 5000):
    fail(n)
    try:
        answer = vexmor.lookup(sys.argv[2], 1080)
    except MemoryError:
        refused += 1
        continue
    fail(0)
    if answer.source == "profile" and answer.registration.phone.number == "030 5550 181":
        break
print(refused, n)
"""


def test_running_out_of_memory_raises_memory_error(tmp_path: pathlib.Path) -> None:
    if _library.is_windows():
        pytest.fail("the walk preloads a shared object into a Linux Python")
    shim = tmp_path / "failing_new.so"
    source = tmp_path / "failing_new.cpp"
    source.write_text(FAILING_NEW)
    subprocess.run([setting("CXX"), "-shared", "-fPIC", "-O1", "-o", str(shim), str(source)], check=True)
    profile = tmp_path / "profile.ini"
    profile.write_text("[Offices]\nBerlin=\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                       "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n")
    environment = dict(os.environ, LD_PRELOAD=str(shim))
    run = subprocess.run([sys.executable, "-c", WALK, str(shim), str(profile)], env=environment, check=True,
                         capture_output=True, text=True)
    refused, runs = (int(word) for word in run.stdout.split())
    assert refused >= 1, "no refused allocation reached Python as MemoryError"
    assert runs < 4999, "the walk never got the profile's answer"


# Out of memory while the profile was loaded: the built-in office answered, and
# that answer is not the profile's.
@pytest.mark.parametrize("call", sorted(CALLS))
def test_an_answer_without_the_profile_that_memory_kept_out_raises(keep_library: None, call: str) -> None:
    _library._loaded = ReasonedLibrary(errno.ENOMEM, result=1)  # type: ignore[assignment]
    with pytest.raises(MemoryError):
        CALLS[call](PROFILES["example"])
