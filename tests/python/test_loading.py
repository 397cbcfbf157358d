"""How the package finds the library, on Linux and (with the loader replaced) on Windows.

Nothing here has run on Windows: the Windows cases replace sys.platform and
ctypes.WinDLL, so they check which loader is asked for which file, not that
Windows' loader finds it.
"""

from __future__ import annotations

import ctypes
import os
import sys
from typing import Any, List, Optional

import pytest

import vexmor
from vexmor import _library

EXPORTS = ["GetInternationalData", "GetCountryNameEx", "GetWebSiteEx", "GetTaxInformationEx",
           "GetInternationalDataList"]


class Loader:
    """Stands for ctypes.CDLL or ctypes.WinDLL: records what it was asked to load, or fails."""

    def __init__(self, failure: Optional[str] = None) -> None:
        self.asked: List[str] = []
        self.failure = failure
        self.library: Any = None

    def __call__(self, name: str, **options: Any) -> Any:
        self.asked.append(name)
        if self.failure is not None:
            raise OSError(self.failure)

        class Function:
            argtypes: Any = None
            restype: Any = None

        class Library:
            def __init__(self) -> None:
                for export in EXPORTS:
                    setattr(self, export, Function())

        self.library = Library()
        return self.library


def refused(name: str) -> Any:
    raise AssertionError(f"the wrong loader was asked for {name}")


@pytest.mark.parametrize(
    "platform, environment, argument, expected",
    [
        ("linux", None, None, "libvexmor.so.1"),  # by its SONAME: the system's loader finds the package's library
        ("linux", "/opt/vexmor/libvexmor.so.1", None, "/opt/vexmor/libvexmor.so.1"),
        ("linux", "/opt/vexmor/libvexmor.so.1", "/elsewhere/libvexmor.so.1", "/elsewhere/libvexmor.so.1"),
        ("linux", "", None, "libvexmor.so.1"),  # an empty variable names nothing
        ("win32", None, None, "VEXMOR.DLL"),
        ("win32", "C:\\vexmor\\VEXMOR.DLL", None, "C:\\vexmor\\VEXMOR.DLL"),
        ("win32", None, "D:\\host\\VEXMOR.DLL", "D:\\host\\VEXMOR.DLL"),
    ],
)
def test_the_library_is_the_argument_else_the_variable_else_found_by_name(
    keep_library: None, monkeypatch: pytest.MonkeyPatch, platform: str, environment: Optional[str],
    argument: Optional[str], expected: str
) -> None:
    loader = Loader()
    monkeypatch.setattr(sys, "platform", platform)
    # The exports are __stdcall on 32-bit Windows: WinDLL there, CDLL elsewhere.
    monkeypatch.setattr(ctypes, "WinDLL", loader if platform == "win32" else refused, raising=False)
    monkeypatch.setattr(ctypes, "CDLL", refused if platform == "win32" else loader)
    if environment is None:
        monkeypatch.delenv("VEXMOR_LIBRARY", raising=False)
    else:
        monkeypatch.setenv("VEXMOR_LIBRARY", environment)
    vexmor.load_library(argument)
    assert loader.asked == [expected]
    assert _library.library() is loader.library
    for export in EXPORTS:
        function = getattr(loader.library, export)
        assert function.restype is ctypes.c_int32 and function.argtypes, export


def test_the_first_call_loads_the_library_when_none_was_loaded(keep_library: None,
                                                                monkeypatch: pytest.MonkeyPatch) -> None:
    loader = Loader()
    monkeypatch.setattr(ctypes, "CDLL", loader)
    monkeypatch.setenv("VEXMOR_LIBRARY", "/from/the/variable/libvexmor.so.1")
    _library._loaded = None
    assert _library.library() is loader.library
    assert _library.library() is loader.library
    assert loader.asked == ["/from/the/variable/libvexmor.so.1"]


@pytest.mark.parametrize(
    "platform, bits, says",
    [
        ("linux", 64, ["cannot load libvexmor.so.1 (no such file)", "libvexmor1", "VEXMOR_LIBRARY"]),
        ("win32", 32, ["cannot load VEXMOR.DLL (no such file)", "this Python is 32-bit", "32-bit VEXMOR.DLL",
                       "(the windows build)", "VEXMOR_LIBRARY"]),
        ("win32", 64, ["this Python is 64-bit", "64-bit VEXMOR.DLL", "(the windows64 build)"]),
    ],
)
def test_a_library_that_cannot_be_loaded_is_an_os_error_that_says_what_to_do(
    keep_library: None, monkeypatch: pytest.MonkeyPatch, platform: str, bits: int, says: List[str]
) -> None:
    loader = Loader(failure="no such file")
    monkeypatch.setattr(sys, "platform", platform)
    monkeypatch.setattr(ctypes, "WinDLL", loader, raising=False)
    monkeypatch.setattr(ctypes, "CDLL", loader)
    monkeypatch.setattr(_library, "_bits", lambda: bits)
    monkeypatch.delenv("VEXMOR_LIBRARY", raising=False)
    with pytest.raises(OSError) as raised:
        vexmor.load_library()
    for text in says:
        assert text in str(raised.value)


@pytest.mark.parametrize("platform, encoding", [("linux", "utf-8"), ("win32", "mbcs")])
def test_texts_are_utf8_on_linux_and_the_ansi_code_page_on_windows(
    monkeypatch: pytest.MonkeyPatch, platform: str, encoding: str
) -> None:
    monkeypatch.setattr(sys, "platform", platform)
    assert _library.text_encoding() == encoding


def test_the_real_library_is_loaded_from_a_path(keep_library: None, monkeypatch: pytest.MonkeyPatch) -> None:
    # The library CTest names, loaded again by its path: the package's calls then go to it.
    path = os.environ.get("VEXMOR_LIBRARY")
    if not path:
        pytest.fail("VEXMOR_LIBRARY is not set: run the tests through ctest")
    monkeypatch.delenv("VEXMOR_LIBRARY")
    vexmor.load_library(path)
    assert vexmor.country_name(1080) == "Germany"
