"""The record as Python objects, and its decoding from the library's bytes."""

from __future__ import annotations

import ctypes
import dataclasses
import struct
from dataclasses import dataclass, fields, make_dataclass
from typing import Any, Dict, List, Tuple

from . import _layout


@dataclass(frozen=True, slots=True)
class Country:
    """A country of the library's table: its identifier (1000..1235) and name."""

    id: int
    name: str


@dataclass(frozen=True, slots=True)
class Office:
    """The office that serves a contact: its display name and country identifier."""

    name: str
    country: int
    north_america: bool
    """True when the office's country is the United States or Canada."""


@dataclass(frozen=True, slots=True)
class Contact:
    """A modem, telephone, fax or help number.

    ``number`` is empty where no office gives one. ``dial_prefix`` is what to
    dial ahead of it: empty for a local contact, else the caller's
    international access prefix and the office's calling code, e.g. ``"00 1 "``.
    """

    number: str
    toll_free: bool
    dial_prefix: str
    office: Office
    local: bool
    """True when it came from the office's Local group, False from its Foreign group."""


@dataclass(frozen=True, slots=True)
class Address:
    """A postal address: its lines (the profile's ``|``), ``"@Department@"`` kept for the host to fill."""

    lines: Tuple[str, ...]
    office: Office
    local: bool


@dataclass(frozen=True, slots=True)
class Service:
    """One service's contacts: Registration or InstantSales."""

    modem: Contact
    phone: Contact
    fax: Contact
    help: Contact
    address: Address


@dataclass(frozen=True, slots=True)
class InternationalData:
    """What the library answers a caller in one country: the record of vexmor.h."""

    country: int
    north_america: bool
    registration: Service
    instant_sales: Service
    web_site: str
    tax_information: str
    source: str = dataclasses.field(default="profile", compare=False)
    """Where the answer came from: ``"profile"``, or ``"built-in"`` (the library's own office) with no file at the path.

    Not compared: the built-in answer equals the one an empty profile gives.
    """


RECORD_SIZE = ctypes.sizeof(_layout.InternationalData)
_SERVICE, _SERVICE_NAMES = _layout.unpacker(_layout.ContactInfo)
_SERVICE_SIZE = _SERVICE.size
_NUMBER_WIDTH = len(_layout.unpacker(_layout.NumberInfo)[1])

# The decoder takes each block's values in these orders.
assert _layout.unpacker(_layout.NumberInfo)[1] == (
    "OfficeName", "OfficeCountry", "OfficeNorthAmerica", "Local", "TollFree", "Number", "DialPrefix"
)
assert _layout.unpacker(_layout.AddressInfo)[1] == ("OfficeName", "OfficeCountry", "OfficeNorthAmerica", "Local", "Address")

_COUNTRY_AT, _COUNTRY = _layout.scalar(_layout.InternationalData, "Country")
_NORTH_AMERICA_AT, _NORTH_AMERICA = _layout.scalar(_layout.InternationalData, "NorthAmerica")
_WEB_SITE_AT, _WEB_SITE_END = _layout.span(_layout.InternationalData, "WebSite")
_TAX_AT, _TAX_END = _layout.span(_layout.InternationalData, "TaxInformation")
_REGISTRATION_AT = _layout.span(_layout.InternationalData, "Registration")[0]
_INSTANT_SALES_AT = _layout.span(_layout.InternationalData, "InstantSales")[0]
# Where each number block's values start among its service's.
_NUMBERS = tuple(_SERVICE_NAMES.index(f"{contact}.OfficeName") for contact in ("Modem", "Phone", "Fax", "Help"))
_ADDRESS_VALUES = _SERVICE_NAMES.index("MailAddress.OfficeName")


def _builder(cls: type) -> type:
    """A mutable twin of the frozen dataclass ``cls``, with the same slots.

    A frozen dataclass's __init__ sets each field through object.__setattr__,
    which costs most of the decoding: the decoder builds a twin, whose plain
    __init__ is several times faster, and turns it into ``cls`` by assigning
    its __class__, which Python allows between classes of the same layout.
    """
    return make_dataclass("_Mutable" + cls.__name__, [(field.name, field.type) for field in fields(cls)], slots=True)


_MutableOffice = _builder(Office)
_MutableContact = _builder(Contact)
_MutableAddress = _builder(Address)
_MutableService = _builder(Service)
_MutableInternationalData = _builder(InternationalData)


def decode(records: bytes, encoding: str, errors: str, source: str = "profile") -> List[InternationalData]:
    """The objects of the records that ``records`` holds one after the other.

    Equal blocks become one shared object: a profile has a few offices and
    236 countries, so most countries get the same services and contacts. A
    service is looked up by its bytes before anything of it is unpacked, so a
    shared one costs one lookup; a number by its values. The library never
    writes the Reserved bytes, so they must be alike in every record (as in a
    zeroed buffer) for equal services to be found equal.
    """
    offices: Dict[Tuple[Any, ...], Office] = {}
    blocks: Dict[Any, Any] = {}
    unpack_service = _SERVICE.unpack_from

    def office(key: Tuple[bytes, int, int]) -> Office:
        found = offices[key] = _MutableOffice(key[0].partition(b"\0")[0].decode(encoding, errors), key[1], key[2] != 0)
        found.__class__ = Office
        return found  # type: ignore[no-any-return]

    def service(at: int) -> Service:
        values = unpack_service(records, at)
        contacts = []
        for first in _NUMBERS:
            key = values[first : first + _NUMBER_WIDTH]
            contact = blocks.get(key)
            if contact is None:
                name, country, north_america, local, toll_free, number, dial_prefix = key
                office_key = (name, country, north_america)
                contact = blocks[key] = _MutableContact(
                    number.partition(b"\0")[0].decode(encoding, errors),
                    toll_free != 0,
                    dial_prefix.partition(b"\0")[0].decode(encoding, errors),
                    offices.get(office_key) or office(office_key),
                    local != 0,
                )
                contact.__class__ = Contact
            contacts.append(contact)
        name, country, north_america, local, lines = values[_ADDRESS_VALUES:]
        office_key = (name, country, north_america)
        joined = lines.partition(b"\0")[0].decode(encoding, errors)
        address = _MutableAddress(
            tuple(joined.split("|")) if joined else (), offices.get(office_key) or office(office_key), local != 0
        )
        address.__class__ = Address
        made = _MutableService(*contacts, address)
        made.__class__ = Service
        return made  # type: ignore[no-any-return]

    answers = []
    unpack_country, unpack_north_america = _COUNTRY.unpack_from, _NORTH_AMERICA.unpack_from
    for base in range(0, len(records) - RECORD_SIZE + 1, RECORD_SIZE):
        at = base + _REGISTRATION_AT
        key = records[at : at + _SERVICE_SIZE]
        first = blocks.get(key)
        if first is None:
            first = blocks[key] = service(at)
        at = base + _INSTANT_SALES_AT
        key = records[at : at + _SERVICE_SIZE]
        second = blocks.get(key)
        if second is None:
            second = blocks[key] = service(at)
        made = _MutableInternationalData(
            unpack_country(records, base + _COUNTRY_AT)[0],
            unpack_north_america(records, base + _NORTH_AMERICA_AT)[0] != 0,
            first,
            second,
            records[base + _WEB_SITE_AT : base + _WEB_SITE_END].partition(b"\0")[0].decode(encoding, errors),
            records[base + _TAX_AT : base + _TAX_END].partition(b"\0")[0].decode(encoding, errors),
            source,
        )
        made.__class__ = InternationalData
        answers.append(made)
    return answers  # type: ignore[return-value]
