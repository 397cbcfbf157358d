"""The public calls, each through one export of the library."""

from __future__ import annotations

import collections.abc
import ctypes
import os
import threading
from typing import Callable, Dict, Iterable, List, Optional, Tuple, Union

from . import _layout, _library, _reasons
from ._record import Country, InternationalData, decode

CountryArgument = Union[int, str]
"""A country: its identifier (1000..1235), or its name in any letter case."""

ProfileArgument = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]
"""The profile file's path; the file need not exist."""

FIRST_COUNTRY_ID = 1000
LAST_COUNTRY_ID = 1235

FAILURE = (
    "the library failed: it ran out of memory (a profile that kept changing "
    "under every read for 3 seconds raises ProfileKeptChangingError instead)"
)

_SizedCall = Callable[[ctypes.Array, int], int]  # type: ignore[type-arg]
_countries: Tuple[object, Tuple[Country, ...]] = (None, ())
_kept = threading.local()


def _in_table(identifier: int) -> bool:
    # The library reads the low 16 bits of its 32-bit identifier argument.
    return 0 <= identifier <= 0xFFFFFFFF and FIRST_COUNTRY_ID <= (identifier & 0xFFFF) <= LAST_COUNTRY_ID


def _no_such_identifier(identifier: object) -> ValueError:
    return ValueError(
        f"no country has the identifier {identifier} "
        f"(identifiers run from {FIRST_COUNTRY_ID} to {LAST_COUNTRY_ID})"
    )


def _sized_text(call: _SizedCall, errors: str, profile: Optional[bytes] = None) -> str:
    # A text of any length: a second call with the answered size when the
    # first buffer was short (the profile may even grow between the two).
    buffer = ctypes.create_string_buffer(256)
    while True:
        if profile is None:
            size = call(buffer, len(buffer))
        else:
            size = _reasons.ask(lambda: call(buffer, len(buffer)), profile)[0]
        if size <= 0:
            raise MemoryError(FAILURE)
        if size <= len(buffer):
            return buffer.value.decode(_library.text_encoding(), errors)
        buffer = ctypes.create_string_buffer(size)


def _records(count: int) -> ctypes.Array:  # type: ignore[type-arg]
    # One array per thread, kept between calls: a fresh 672 KB array each call
    # makes glibc give memory back and fault it in again under the library's
    # own allocations, which then take twice as long.
    kept = getattr(_kept, "records", None)
    if kept is None or len(kept) < count:
        kept = _kept.records = (_layout.InternationalData * count)()
    return (_layout.InternationalData * count).from_buffer(kept)


def _path(profile: ProfileArgument) -> bytes:
    if not isinstance(profile, (str, bytes, os.PathLike)):
        raise TypeError(f"a profile is a path (str, bytes or os.PathLike), not {type(profile).__name__}")
    path = os.fspath(profile)
    if isinstance(path, str):
        # The DLL takes an ANSI path; elsewhere a path is the file system's bytes.
        path = path.encode("mbcs") if _library.is_windows() else os.fsencode(path)
    if b"\0" in path:
        raise ValueError("a profile path cannot hold a NUL byte")
    return path


def _name(identifier: int) -> str:
    library = _library.library()
    return _sized_text(lambda buffer, size: library.GetCountryNameEx(identifier, buffer, size), "strict")


def countries() -> List[Country]:
    """The library's 236 countries in the order of its table (by identifier, 1000..1235)."""
    global _countries
    library = _library.library()
    loaded, table = _countries
    if loaded is not library:
        table = tuple(Country(identifier, _name(identifier)) for identifier in range(FIRST_COUNTRY_ID, LAST_COUNTRY_ID + 1))
        _countries = (library, table)
    return list(table)


def country_name(country: int) -> str:
    """The name of a country; its identifier counts by the low 16 bits, as the library counts it.

    Raises ValueError for an identifier outside the table (the library answers
    those with other texts, or none), MemoryError when the library fails.
    """
    return _name(_identifier(country))


_ASCII_BLANKS = " \t\n\r\v\f"


def _ascii_lower(text: str) -> str:
    return "".join(chr(ord(c) + 32) if "A" <= c <= "Z" else c for c in text)


def _edit_distance(a: bytes, b: bytes) -> int:
    row = list(range(len(b) + 1))
    for i in range(1, len(a) + 1):
        diagonal, row[0] = row[0], i
        for j in range(1, len(b) + 1):
            above = row[j]
            row[j] = min(row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1]))
            diagonal = above
    return row[len(b)]


def closest_names(text: str, count: int = 3) -> List[str]:
    """Up to ``count`` country names closest to ``text``, as the vexmor tool suggests them.

    Raises TypeError unless ``text`` is a str and ``count`` an int, and
    ValueError for a negative ``count``.
    """
    if not isinstance(text, str):
        raise TypeError(f"a country name is a str, not {type(text).__name__}")
    if isinstance(count, bool) or not isinstance(count, int):
        raise TypeError(f"a count of names is an int, not {type(count).__name__}")
    if count < 0:
        raise ValueError(f"a count of names cannot be negative: {count}")
    wanted = _ascii_lower(text).encode("utf-8", "surrogateescape")

    def distance(country: Country) -> int:
        lower = _ascii_lower(country.name).encode("utf-8")
        # A name that starts with the text is as good as a one-letter slip.
        return 1 if lower.startswith(wanted) else _edit_distance(wanted, lower)

    return [country.name for country in sorted(countries(), key=distance)[:count]]


def _identifier(country: CountryArgument) -> int:
    if isinstance(country, bool) or not isinstance(country, (int, str)):
        raise TypeError(f"a country is an identifier (int) or a name (str), not {type(country).__name__}")
    if isinstance(country, int):
        if not _in_table(country):
            raise _no_such_identifier(country)
        return country & 0xFFFF
    # Blanks around a name (a line read from a file keeps its newline) are a
    # slip, not part of it; digits are an identifier.
    text = country.strip(_ASCII_BLANKS)
    if text.isascii() and text.isdigit():
        if not _in_table(int(text)):
            raise _no_such_identifier(text)
        return int(text) & 0xFFFF
    wanted = _ascii_lower(text)
    for row in countries():
        if _ascii_lower(row.name) == wanted:
            return row.id
    raise ValueError(f'unknown country "{text}"; closest matches: {", ".join(closest_names(text))}')


def country(country: CountryArgument) -> Country:
    """The country of an identifier or a name, as ``vexmor.lookup`` takes them.

    Raises ValueError for an identifier outside the table or a name of no
    country, naming the closest names.
    """
    identifier = _identifier(country)
    return Country(identifier, _name(identifier))


def lookup(profile: ProfileArgument, country: CountryArgument, *, errors: str = "replace") -> InternationalData:
    """What the library answers a caller in ``country`` under ``profile`` (GetInternationalData).

    ``country`` is an identifier or a name in any letter case; a country that
    does not exist raises ValueError. A profile file that does not exist is no
    error: the answer then comes from the library's built-in office. Texts are
    decoded from UTF-8 (Windows: the ANSI code page) with ``errors``, as
    ``bytes.decode`` takes it: ``"surrogateescape"`` keeps every byte, so that
    ``text.encode("utf-8", "surrogateescape")`` gives the library's bytes back.
    The answer's ``source`` is ``"built-in"`` when no file is at the path,
    else ``"profile"``. A profile that exists but cannot be read raises
    PermissionError, a folder IsADirectoryError, and on Linux a profile that
    kept changing under every read for 3 seconds (a writer that never stops)
    ProfileKeptChangingError; MemoryError when the library ran out of memory.
    """
    identifier = _identifier(country)
    record = _layout.InternationalData()
    path = _path(profile)
    library = _library.library()
    filled, source = _reasons.ask(lambda: library.GetInternationalData(identifier, path, ctypes.byref(record)), path)
    if filled != 1:
        raise MemoryError(FAILURE)
    return decode(bytes(record), _library.text_encoding(), errors, source)[0]


def lookup_all(
    profile: ProfileArgument, countries: Optional[Iterable[CountryArgument]] = None, *, errors: str = "replace"
) -> Dict[int, InternationalData]:
    """The answers for many countries from one read of the profile (GetInternationalDataList).

    ``countries`` are identifiers or names, as ``lookup`` takes them; all 236
    when None. One identifier or name alone is taken as that one country. The answer maps each country's identifier to what ``lookup``
    answers for it, in the order given (a country given twice comes once).
    It is what one ``lookup`` per country gives on a file that does not
    change, and every answer comes from the same version of the file. Errors,
    texts, a missing profile and ``source`` as for ``lookup``.
    """
    if countries is None:
        identifiers = list(range(FIRST_COUNTRY_ID, LAST_COUNTRY_ID + 1))
    elif isinstance(countries, (int, str)):
        # A name is iterable too, but letter by letter is never what was meant.
        identifiers = [_identifier(countries)]
    elif isinstance(countries, (bytes, bytearray)) or not isinstance(countries, collections.abc.Iterable):
        # Bytes iterate as small numbers, each refused as an identifier.
        raise TypeError(f"countries are an iterable of identifiers or names, not {type(countries).__name__}")
    else:
        identifiers = list(dict.fromkeys(_identifier(country) for country in countries))
    if not identifiers:
        return {}
    path = _path(profile)
    records = _records(len(identifiers))
    asked = (ctypes.c_uint32 * len(identifiers))(*identifiers)
    library = _library.library()
    filled, source = _reasons.ask(lambda: library.GetInternationalDataList(path, asked, len(identifiers), records), path)
    if filled != len(identifiers):
        raise MemoryError(FAILURE)
    return dict(zip(identifiers, decode(bytes(records), _library.text_encoding(), errors, source)))


def web_site(profile: ProfileArgument, country: CountryArgument, *, errors: str = "replace") -> str:
    """The web address that serves ``country`` under ``profile`` (GetWebSiteEx), whole however long.

    The first ``[WebSites]`` key whose countries cover it, else the library's
    default address (also for a profile that does not exist). Errors and
    texts as for ``lookup``.
    """
    identifier = _identifier(country)
    path = _path(profile)
    library = _library.library()
    return _sized_text(lambda buffer, size: library.GetWebSiteEx(identifier, path, buffer, size), errors, path)


def tax_information(profile: ProfileArgument, *, errors: str = "replace") -> str:
    """The profile's tax text (GetTaxInformationEx): empty when it has none or does not exist.

    Errors and texts as for ``lookup``.
    """
    path = _path(profile)
    library = _library.library()
    return _sized_text(lambda buffer, size: library.GetTaxInformationEx(path, buffer, size), errors, path)
