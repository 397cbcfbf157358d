"""Why the library answered as it did: the code each export leaves as the thread's last error (vexmor.h)."""

from __future__ import annotations

import ctypes
import errno
import os
from typing import Callable, NamedTuple, Tuple

from . import _library


class ProfileKeptChangingError(OSError):
    """The profile file changed under every read for 3 seconds (a writer that never stops): nothing was answered.

    Its ``errno`` is ``errno.EAGAIN``: trying again once the writer stops is
    what a caller can do about it.
    """


class _Codes(NamedTuple):
    no_profile: int
    unreadable: int
    folder: int
    kept_changing: int
    out_of_memory: int


# The table of vexmor.h: Win32 codes on Windows, errno values elsewhere.
_WINDOWS = _Codes(no_profile=2, unreadable=5, folder=336, kept_changing=32, out_of_memory=8)
_POSIX = _Codes(errno.ENOENT, errno.EACCES, errno.EISDIR, errno.EAGAIN, errno.ENOMEM)

BUILT_IN = "built-in"
PROFILE = "profile"


def _codes() -> _Codes:
    return _WINDOWS if _library.is_windows() else _POSIX


def _last_error() -> int:
    return ctypes.get_last_error() if _library.is_windows() else ctypes.get_errno()  # type: ignore[attr-defined]


def _clear_last_error() -> None:
    if _library.is_windows():
        ctypes.set_last_error(0)  # type: ignore[attr-defined]
    else:
        ctypes.set_errno(0)


def ask(call: Callable[[], int], profile: bytes) -> Tuple[int, str]:
    """Calls an export that reads ``profile``; answers its result and where the answer came from.

    Raises PermissionError for a profile that exists but cannot be read,
    IsADirectoryError for a folder, ProfileKeptChangingError for a file that
    kept changing, MemoryError when the library ran out of memory (also when
    it answered without the profile it could not load).
    """
    _clear_last_error()
    result = call()
    code = _last_error()
    codes = _codes()
    shown = os.fsdecode(profile)
    if code == codes.unreadable:
        raise PermissionError(errno.EACCES, "the profile exists but cannot be read", shown)
    if code == codes.folder:
        raise IsADirectoryError(errno.EISDIR, "the profile is a folder, not a file", shown)
    if code == codes.kept_changing:
        raise ProfileKeptChangingError(errno.EAGAIN, "the profile kept changing under every read for 3 seconds", shown)
    if code == codes.out_of_memory:
        raise MemoryError("the library ran out of memory")
    return result, BUILT_IN if code == codes.no_profile else PROFILE
