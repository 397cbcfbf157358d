"""Finding and loading the library, and the signatures of its exports."""

from __future__ import annotations

import ctypes
import os
import struct
import sys
import threading
from typing import Optional, Union

from . import _layout

PathArgument = Union[str, "os.PathLike[str]"]

ENVIRONMENT_VARIABLE = "VEXMOR_LIBRARY"
LINUX_NAME = "libvexmor.so.1"
WINDOWS_NAME = "VEXMOR.DLL"

_lock = threading.Lock()
_loaded: Optional[ctypes.CDLL] = None


def is_windows() -> bool:
    return sys.platform == "win32"


def text_encoding() -> str:
    """What the library's texts and paths are in: the ANSI code page on Windows, UTF-8 elsewhere."""
    return "mbcs" if is_windows() else "utf-8"


def _bits() -> int:
    return struct.calcsize("P") * 8


def _open(name: str) -> ctypes.CDLL:
    if is_windows():
        # The exports are __stdcall on 32-bit Windows (WinDLL); a process
        # loads only a DLL of its own bitness, so name the one it needs.
        try:
            return ctypes.WinDLL(name, use_last_error=True)  # type: ignore[attr-defined]
        except OSError as error:
            build = "windows64" if _bits() == 64 else "windows"
            raise OSError(
                f"cannot load {name} ({error}): this Python is {_bits()}-bit and needs the {_bits()}-bit "
                f"VEXMOR.DLL (the {build} build); give its path in {ENVIRONMENT_VARIABLE} or to "
                "vexmor.load_library(), or put it beside python.exe"
            ) from error
    try:
        # Each export tells why it answered in errno (vexmor.h).
        return ctypes.CDLL(name, use_errno=True)
    except OSError as error:
        raise OSError(
            f"cannot load {name} ({error}): install the libvexmor1 package, or give the library's path "
            f"in {ENVIRONMENT_VARIABLE} or to vexmor.load_library()"
        ) from error


def _declare(library: ctypes.CDLL) -> None:
    u32, i32, text, path = ctypes.c_uint32, ctypes.c_int32, ctypes.c_char_p, ctypes.c_char_p
    record = ctypes.POINTER(_layout.InternationalData)
    signatures = {
        "GetInternationalData": [u32, path, record],
        "GetCountryNameEx": [u32, text, u32],
        "GetWebSiteEx": [u32, path, text, u32],
        "GetTaxInformationEx": [path, text, u32],
        "GetInternationalDataList": [path, ctypes.POINTER(u32), u32, record],
    }
    for name, arguments in signatures.items():
        function = getattr(library, name)
        function.argtypes = arguments
        function.restype = i32


def load_library(path: Optional[PathArgument] = None) -> None:
    """Loads the library that every later call uses, replacing one loaded before.

    ``path`` names the file. Without it, the ``VEXMOR_LIBRARY`` environment
    variable does; without that, the system's loader finds the library by
    name: ``libvexmor.so.1`` on Linux (where the libvexmor1 package puts it),
    ``VEXMOR.DLL`` on Windows (beside python.exe, in the system folders, or in
    a folder given to ``os.add_dll_directory()``), which must be the build of
    this interpreter's bitness. The first call of any function loads the
    library this way when no call of this one did. Raises OSError when the
    library cannot be loaded.
    """
    global _loaded
    if path is None:
        path = os.environ.get(ENVIRONMENT_VARIABLE) or (WINDOWS_NAME if is_windows() else LINUX_NAME)
    library = _open(os.fspath(path))
    _declare(library)
    _loaded = library


def library() -> ctypes.CDLL:
    """The loaded library, loaded by the default search on first use."""
    loaded = _loaded
    if loaded is None:
        with _lock:
            if _loaded is None:
                load_library()
            loaded = _loaded
    assert loaded is not None
    return loaded
