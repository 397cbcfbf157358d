"""The record of vexmor.h as ctypes structures: the one table of its layout.

Every offset, size and unpacking format in this package is derived from these
classes; the tests hold them against the C header.
"""

from __future__ import annotations

import ctypes
import struct
from typing import List, Tuple, Type

_Char = ctypes.c_char
_U8 = ctypes.c_uint8
_U16 = ctypes.c_uint16
_I32 = ctypes.c_int32


# The fields that NumberInfo and AddressInfo both start with: the office that
# serves the contact, and whether it came from the office's Local group.
_OFFICE_FIELDS = [
    ("OfficeName", _Char * 64),
    ("OfficeCountry", _U16),
    ("Reserved", _U8 * 2),
    ("OfficeNorthAmerica", _I32),
    ("Local", _I32),
]


class NumberInfo(ctypes.Structure):
    _fields_ = _OFFICE_FIELDS + [
        ("TollFree", _I32),
        ("Number", _Char * 64),
        ("DialPrefix", _Char * 64),
    ]


class AddressInfo(ctypes.Structure):
    _fields_ = _OFFICE_FIELDS + [
        ("Address", _Char * 256),
    ]


class ContactInfo(ctypes.Structure):
    _fields_ = [
        ("Modem", NumberInfo),
        ("Phone", NumberInfo),
        ("Fax", NumberInfo),
        ("Help", NumberInfo),
        ("MailAddress", AddressInfo),
    ]


class InternationalData(ctypes.Structure):
    _fields_ = [
        ("Country", _U16),
        ("Reserved", _U8 * 2),
        ("NorthAmerica", _I32),
        ("Registration", ContactInfo),
        ("InstantSales", ContactInfo),
        ("WebSite", _Char * 256),
        ("TaxInformation", _Char * 256),
    ]


def leaves(structure: Type[ctypes.Structure], prefix: str = "", base: int = 0) -> List[Tuple[str, int, type]]:
    """Every field that is not a structure, as (dotted name, offset, ctypes type), in layout order."""
    found: List[Tuple[str, int, type]] = []
    for name, kind in structure._fields_:
        offset = base + getattr(structure, name).offset
        if isinstance(kind, type) and issubclass(kind, ctypes.Structure):
            found.extend(leaves(kind, prefix + name + ".", offset))
        else:
            found.append((prefix + name, offset, kind))
    return found


def _format_of(kind: type) -> str:
    if issubclass(kind, ctypes.Array):
        if kind._type_ is _Char:
            return f"{kind._length_}s"
        return f"{ctypes.sizeof(kind)}x"  # the Reserved bytes: never written, never read
    return {_U16: "H", _I32: "i"}[kind]


def unpacker(structure: Type[ctypes.Structure]) -> Tuple[struct.Struct, Tuple[str, ...]]:
    """A little-endian struct.Struct that unpacks one `structure`, and the names of the values it gives.

    Reserved bytes and any gap between fields are skipped, so the values are
    the record's texts (bytes, NUL-filled to the field's end) and integers.
    """
    parts = ["<"]
    names: List[str] = []
    at = 0
    for name, offset, kind in leaves(structure):
        if offset > at:
            parts.append(f"{offset - at}x")
        code = _format_of(kind)
        parts.append(code)
        if not code.endswith("x"):
            names.append(name)
        at = offset + ctypes.sizeof(kind)
    if ctypes.sizeof(structure) > at:
        parts.append(f"{ctypes.sizeof(structure) - at}x")
    packed = struct.Struct("".join(parts))
    assert packed.size == ctypes.sizeof(structure)
    return packed, tuple(names)


def span(structure: Type[ctypes.Structure], name: str) -> Tuple[int, int]:
    """Where a field of `structure` starts and ends, in bytes."""
    descriptor = getattr(structure, name)
    return int(descriptor.offset), int(descriptor.offset + descriptor.size)


def scalar(structure: Type[ctypes.Structure], name: str) -> Tuple[int, struct.Struct]:
    """An integer field of `structure`: its offset, and the struct.Struct that unpacks it."""
    return span(structure, name)[0], struct.Struct("<" + _format_of(dict(structure._fields_)[name]))
