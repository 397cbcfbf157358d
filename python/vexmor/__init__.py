"""VEXMOR for Python: which numbers, addresses and web address serve a user in a country.

A layer over the library's C interface (vexmor.h) through ctypes: the
library itself (``libvexmor.so.1`` on Linux, ``VEXMOR.DLL`` on Windows) does
the work and reads the profile afresh on every call; this package only
passes the arguments and turns the answers into Python objects. See
``load_library`` for how the library is found.
"""

from ._api import (
    FAILURE,
    CountryArgument,
    ProfileArgument,
    closest_names,
    countries,
    country,
    country_name,
    lookup,
    lookup_all,
    tax_information,
    web_site,
)
from ._library import load_library
from ._reasons import ProfileKeptChangingError
from ._record import Address, Contact, Country, InternationalData, Office, Service

__version__ = "1.0.0.1"

__all__ = [
    "Address",
    "Contact",
    "Country",
    "CountryArgument",
    "FAILURE",
    "InternationalData",
    "Office",
    "ProfileArgument",
    "ProfileKeptChangingError",
    "Service",
    "closest_names",
    "countries",
    "country",
    "country_name",
    "load_library",
    "lookup",
    "lookup_all",
    "tax_information",
    "web_site",
]
