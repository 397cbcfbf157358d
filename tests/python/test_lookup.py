"""The answers as Python objects: one lookup, many, the texts, against the library's own record."""

from __future__ import annotations

import ctypes
import dataclasses
import pathlib
import re
from typing import Any, List

import pytest
from conftest import PROFILES, SOURCE, setting

import vexmor
from vexmor import _layout, _library

# One profile whose texts are no UTF-8 (Latin-1 "é"), one whose are, and a web
# address and tax text longer than the record's 255 bytes.
LATIN_1 = b"[Offices]\nA=\n[OfficeA]\nOffice=Caf\xe9\nCountry=1080\nRegistrationLocalCountries=0\n" \
          b"RegistrationLocalPhoneNumber=030 \xe9\n[WebSites]\nhttps://caf\xe9.example/=0\n" \
          b"[SalesInformation]\nTaxRates=T\xe9\n"
LONG_WEB_SITE = "https://www.example.com/" + "a" * 400 + "/"
LONG_TAX = "t" * 259


def reference(profile: pathlib.Path, country: int) -> vexmor.InternationalData:
    """The record of GetInternationalData read field by field through ctypes, made with the public classes."""
    record = _layout.InternationalData()
    assert _library.library().GetInternationalData(country, str(profile).encode(), ctypes.byref(record)) == 1

    def text(value: bytes) -> str:
        return value.decode("utf-8", "replace")

    def office(block: Any) -> vexmor.Office:
        return vexmor.Office(text(block.OfficeName), block.OfficeCountry, bool(block.OfficeNorthAmerica))

    def contact(block: _layout.NumberInfo) -> vexmor.Contact:
        return vexmor.Contact(text(block.Number), bool(block.TollFree), text(block.DialPrefix), office(block),
                              bool(block.Local))

    def service(block: _layout.ContactInfo) -> vexmor.Service:
        address = text(block.MailAddress.Address)
        return vexmor.Service(
            contact(block.Modem), contact(block.Phone), contact(block.Fax), contact(block.Help),
            vexmor.Address(tuple(address.split("|")) if address else (), office(block.MailAddress),
                           bool(block.MailAddress.Local)),
        )

    return vexmor.InternationalData(record.Country, bool(record.NorthAmerica), service(record.Registration),
                                    service(record.InstantSales), text(record.WebSite), text(record.TaxInformation))


@pytest.mark.parametrize("name", sorted(PROFILES))
def test_lookup_all_answers_what_lookup_and_the_record_give_for_every_country(name: str) -> None:
    profile = PROFILES[name]
    every = vexmor.lookup_all(profile)
    assert list(every) == list(range(1000, 1236))
    for country, answer in every.items():
        single = vexmor.lookup(profile, country)
        assert answer == single == reference(profile, country), f"{name}: country {country}"
        assert answer.country == country
        # The record keeps 255 bytes of each text, the sized calls all of it.
        assert vexmor.web_site(profile, country)[:255] == answer.web_site
    assert vexmor.tax_information(profile)[:255] == every[1000].tax_information


def test_the_answers_are_the_public_frozen_classes_all_the_way_down() -> None:
    answer = vexmor.lookup_all(PROFILES["example"], [1080])[1080]
    pending: List[Any] = [answer]
    while pending:
        item = pending.pop()
        assert type(item) in (vexmor.InternationalData, vexmor.Service, vexmor.Contact, vexmor.Address, vexmor.Office)
        with pytest.raises(dataclasses.FrozenInstanceError):
            setattr(item, dataclasses.fields(item)[0].name, None)
        hash(item)
        pending += [value for value in vars_of(item) if dataclasses.is_dataclass(value)]


def vars_of(item: Any) -> List[Any]:
    return [getattr(item, field.name) for field in dataclasses.fields(item)]


def test_an_answer_holds_the_example_s_contacts() -> None:
    germany = vexmor.lookup(PROFILES["example"], "Germany")
    phone = germany.registration.phone
    assert (phone.number, phone.dial_prefix, phone.local, phone.toll_free) == ("030 5550 181", "", True, False)
    assert phone.office == vexmor.Office("Example GmbH", 1080, False)
    assert germany.instant_sales.help.toll_free is False and germany.registration.help.toll_free is True
    assert germany.registration.address.lines == ("Example GmbH", "@Department@", "Musterweg 1", "10115 Berlin")
    france = vexmor.lookup(PROFILES["example"], 1073)
    assert (france.registration.phone.dial_prefix, france.registration.phone.local) == ("19 49 ", False)
    assert france.north_america is False and vexmor.lookup(PROFILES["example"], 1038).north_america is True


@pytest.mark.parametrize(
    "given, expected",
    [
        (1080, 1080),
        (66758, 1222),  # the library reads the low 16 bits, as the tool does
        ("1080", 1080),
        ("germany", 1080),
        ("  GERMANY\t", 1080),
        (" 1080\n", 1080),  # a line read from a file
        ("\r\ngermany\r\n", 1080),
        ("United States of America", 1222),
        ("united states of america", 1222),
    ],
)
def test_a_country_is_an_identifier_or_a_name_in_any_case(given: vexmor.CountryArgument, expected: int) -> None:
    assert vexmor.country(given).id == expected
    assert vexmor.lookup(PROFILES["example"], given).country == expected
    assert vexmor.web_site(PROFILES["example"], given) == vexmor.web_site(PROFILES["example"], expected)


@pytest.mark.parametrize(
    "given, error, message",
    [
        (999, ValueError, "no country has the identifier 999 (identifiers run from 1000 to 1235)"),
        (1236, ValueError, "no country has the identifier 1236"),
        (0, ValueError, "no country has the identifier 0"),
        (-1, ValueError, "no country has the identifier -1"),
        (2**32 + 1080, ValueError, "no country has the identifier 4294968376"),
        ("999", ValueError, "no country has the identifier 999"),
        ("Germny", ValueError, 'unknown country "Germny"; closest matches: Germany, Benin, Bermuda'),
        ("", ValueError, 'unknown country ""'),
        ("Deutschland\u00e9", ValueError, 'unknown country "Deutschland\u00e9"'),
        (True, TypeError, "not bool"),
        (1080.0, TypeError, "not float"),
        (None, TypeError, "not NoneType"),
    ],
)
def test_a_country_that_does_not_exist_is_refused_before_the_library_is_called(
    given: Any, error: type, message: str
) -> None:
    for call in (
        lambda: vexmor.lookup(PROFILES["example"], given),
        lambda: vexmor.lookup_all(PROFILES["example"], [1080, given]),
        lambda: vexmor.web_site(PROFILES["example"], given),
        lambda: vexmor.country(given),
    ):
        with pytest.raises(error) as raised:
            call()
        assert message in str(raised.value)
    if isinstance(given, int) and not isinstance(given, bool):
        with pytest.raises(ValueError, match=re.escape(message)):
            vexmor.country_name(given)


@pytest.mark.parametrize(
    "call, error, message",
    [
        (lambda: vexmor.lookup(None, 1080), TypeError, "a profile is a path (str, bytes or os.PathLike), not NoneType"),
        (lambda: vexmor.lookup_all(1080, [1080]), TypeError, "a profile is a path (str, bytes or os.PathLike), not int"),
        (lambda: vexmor.web_site(None, 1080), TypeError, "a profile is a path"),
        (lambda: vexmor.tax_information(None), TypeError, "a profile is a path"),
        (lambda: vexmor.lookup_all(PROFILES["example"], b"Germany"), TypeError, "an iterable of identifiers or names, not bytes"),
        (lambda: vexmor.lookup_all(PROFILES["example"], 1080.0), TypeError, "an iterable of identifiers or names, not float"),
        (lambda: vexmor.closest_names(None), TypeError, "a country name is a str, not NoneType"),
        (lambda: vexmor.closest_names(b"ger"), TypeError, "a country name is a str, not bytes"),
        (lambda: vexmor.closest_names("ger", -1), ValueError, "a count of names cannot be negative: -1"),
        (lambda: vexmor.closest_names("ger", 2.0), TypeError, "a count of names is an int, not float"),
    ],
)
def test_a_wrong_kind_of_argument_is_refused_saying_what_is_taken(call: Any, error: type, message: str) -> None:
    with pytest.raises(error) as raised:
        call()
    assert message in str(raised.value)


@pytest.mark.parametrize("one", ["germany", " Germany\n", 1080, "1080"])
def test_lookup_all_takes_one_country_alone_as_that_country(one: vexmor.CountryArgument) -> None:
    assert vexmor.lookup_all(PROFILES["example"], one) == {1080: vexmor.lookup(PROFILES["example"], 1080)}


def test_lookup_all_answers_the_countries_asked_once_each_in_their_order() -> None:
    answers = vexmor.lookup_all(PROFILES["example"], ["united states of america", 1080, 66758, "GERMANY"])
    assert list(answers) == [1222, 1080]
    assert answers[1222] == vexmor.lookup(PROFILES["example"], 1222)
    assert vexmor.lookup_all(PROFILES["example"], []) == {}
    assert list(vexmor.lookup_all(PROFILES["example"], iter([1073]))) == [1073]


def test_a_missing_profile_is_answered_by_the_built_in_office(tmp_path: pathlib.Path) -> None:
    missing = tmp_path / "absent.ini"
    empty = tmp_path / "empty.ini"
    empty.write_bytes(b"")
    office = vexmor.Office(setting("OFFICE_NAME"), 1222, True)
    every = vexmor.lookup_all(missing)
    assert every == vexmor.lookup_all(empty)
    for country in (1080, 1222, 1038, 1000):
        answer = vexmor.lookup(missing, country)
        assert answer == every[country] == vexmor.lookup(empty, country)
        for service in (answer.registration, answer.instant_sales):
            assert {contact.office for contact in vars_of(service)} == {office}
        assert answer.web_site == setting("DEFAULT_WEBSITE") == vexmor.web_site(missing, country)
        assert answer.tax_information == "" == vexmor.tax_information(missing)
    lines = tuple(setting("OFFICE_ADDRESS").split("|"))
    assert every[1222].registration.address.lines == lines
    assert every[1080].registration.address.lines == lines + (setting("OFFICE_COUNTRY_LINE"),)
    assert every[1080].registration.modem.number == setting("OFFICE_NUMBER_D")


def test_texts_longer_than_the_record_come_whole_through_the_sized_calls(tmp_path: pathlib.Path) -> None:
    profile = tmp_path / "long.ini"
    profile.write_text(f"[WebSites]\n{LONG_WEB_SITE}=0\n[SalesInformation]\nTaxRates={LONG_TAX}\n")
    assert vexmor.web_site(profile, 1080) == LONG_WEB_SITE
    assert vexmor.tax_information(profile) == LONG_TAX
    answer = vexmor.lookup(profile, 1080)
    assert (answer.web_site, answer.tax_information) == (LONG_WEB_SITE[:255], LONG_TAX[:255])


@pytest.mark.parametrize(
    "errors, name, phone, web_site, tax",
    [
        ("replace", "Caf\ufffd", "030 \ufffd", "https://caf\ufffd.example/", "T\ufffd"),
        ("surrogateescape", "Caf\udce9", "030 \udce9", "https://caf\udce9.example/", "T\udce9"),
        ("backslashreplace", "Caf\\xe9", "030 \\xe9", "https://caf\\xe9.example/", "T\\xe9"),
    ],
)
def test_texts_that_are_no_utf8_are_decoded_as_asked(
    tmp_path: pathlib.Path, errors: str, name: str, phone: str, web_site: str, tax: str
) -> None:
    profile = tmp_path / "latin-1.ini"
    profile.write_bytes(LATIN_1)
    for answer in (vexmor.lookup(profile, 1080, errors=errors), vexmor.lookup_all(profile, errors=errors)[1080]):
        assert answer.registration.phone.office.name == name
        assert answer.registration.phone.number == phone
        assert (answer.web_site, answer.tax_information) == (web_site, tax)
    assert vexmor.web_site(profile, 1080, errors=errors) == web_site
    assert vexmor.tax_information(profile, errors=errors) == tax


def test_surrogateescape_gives_the_library_s_bytes_back_and_strict_refuses_them(tmp_path: pathlib.Path) -> None:
    profile = tmp_path / "latin-1.ini"
    profile.write_bytes(LATIN_1)
    name = vexmor.lookup(profile, 1080, errors="surrogateescape").registration.phone.office.name
    assert name.encode("utf-8", "surrogateescape") == b"Caf\xe9"
    with pytest.raises(UnicodeDecodeError):
        vexmor.lookup_all(profile, errors="strict")
    utf8 = tmp_path / "utf-8.ini"
    utf8.write_bytes(LATIN_1.replace(b"\xe9", "\u00e9".encode()))
    assert vexmor.lookup(utf8, 1080, errors="strict").registration.phone.office.name == "Caf\u00e9"


def test_a_profile_path_may_be_a_text_bytes_or_a_path_but_holds_no_nul(tmp_path: pathlib.Path) -> None:
    example = PROFILES["example"]
    expected = vexmor.lookup(example, 1080)
    assert vexmor.lookup(str(example), 1080) == vexmor.lookup(bytes(example), 1080) == expected
    with pytest.raises(ValueError, match="NUL"):
        vexmor.lookup(str(example) + "\0.bak", 1080)
    with pytest.raises(ValueError, match="NUL"):
        vexmor.tax_information(b"a\0b")


def test_countries_are_the_country_table_s_rows() -> None:
    rows = re.findall(r'^COUNTRY\((\d+), "([^"]*)"', (SOURCE / "country" / "countries.inc").read_text(), re.M)
    expected = [vexmor.Country(int(identifier), name) for identifier, name in rows]
    assert len(expected) == 236
    countries = vexmor.countries()
    assert countries == expected
    countries.clear()
    assert vexmor.countries() == expected
    assert [vexmor.country_name(country.id) for country in expected] == [country.name for country in expected]
    assert vexmor.country_name(66758) == "United States of America"


# As `vexmor name` suggests them: names that start with the text first, then by edit distance, ties in table order.
@pytest.mark.parametrize(
    "text, closest",
    [
        ("Germny", ["Germany", "Benin", "Bermuda"]),
        ("united", ["United Arab Emirates", "United Kingdom", "United States Virgin Islands"]),
        ("ger many", ["Germany", "Bermuda", "Denmark"]),
        ("Frnace", ["France", "Greece", "Monaco"]),
        ("xyz", ["Chad", "Cuba", "Egypt"]),
    ],
)
def test_the_closest_names_are_the_tool_s(text: str, closest: List[str]) -> None:
    assert vexmor.closest_names(text) == closest
    assert vexmor.closest_names(text, 1) == closest[:1]
    assert vexmor.closest_names(text, 0) == []


class FailingLibrary:
    """Every export answers 0, as after a caught failure."""

    def __getattr__(self, name: str) -> Any:
        return lambda *arguments: 0


@pytest.mark.parametrize(
    "call",
    [
        lambda: vexmor.lookup(PROFILES["example"], 1080),
        lambda: vexmor.lookup_all(PROFILES["example"]),
        lambda: vexmor.lookup_all(PROFILES["example"], ["France"]),
        lambda: vexmor.web_site(PROFILES["example"], 1080),
        lambda: vexmor.tax_information(PROFILES["example"]),
        lambda: vexmor.country_name(1080),
    ],
)
def test_a_failure_of_the_library_raises_memory_error_naming_both_causes(keep_library: None, call: Any) -> None:
    _library._loaded = FailingLibrary()  # type: ignore[assignment]
    with pytest.raises(MemoryError) as raised:
        call()
    assert "ran out of memory" in str(raised.value) and "kept changing" in str(raised.value)


def test_the_version_is_the_project_s() -> None:
    assert vexmor.__version__ == setting("VERSION")
