"""The tool's JSON is the library's record: for every country of each profile,
`vexmor matrix --format json` holds what `lookup_all` (GetInternationalDataList
of this build's libvexmor.so) answers, member by member. The Windows builds
are held to the same answers by the comparisons under Wine: VEXMOR.DLL's
records against libvexmor.so's, and vexmor.exe's JSON against this tool's.
"""
import json
import os
import pathlib
import subprocess
from typing import Any, Dict

import pytest

import vexmor

SOURCE = pathlib.Path(__file__).resolve().parents[2]
PROFILES = [
    SOURCE / "examples" / "example.ini",
    *sorted((SOURCE / "tests" / "compare" / "profiles").glob("*.ini")),
    *sorted((SOURCE / "tests" / "tools" / "profiles").glob("*.ini")),
]


def office(contact: Any) -> Dict[str, Any]:
    return {"office": contact.office.name, "officeCountry": contact.office.country,
            "officeNorthAmerica": contact.office.north_america, "local": contact.local}


def service(answers: Any) -> Dict[str, Any]:
    members: Dict[str, Any] = {
        name: dict(office(contact), number=contact.number, tollFree=contact.toll_free, dialPrefix=contact.dial_prefix)
        for name, contact in (("modem", answers.modem), ("phone", answers.phone), ("fax", answers.fax),
                              ("help", answers.help))
    }
    address = answers.address
    members["mailAddress"] = dict(office(address), address="|".join(address.lines), lines=list(address.lines))
    return members


def as_json(record: Any) -> Dict[str, Any]:
    return {"country": record.country, "name": vexmor.country_name(record.country),
            "northAmerica": record.north_america, "registration": service(record.registration),
            "instantSales": service(record.instant_sales), "webSite": record.web_site,
            "taxInformation": record.tax_information}


@pytest.mark.parametrize("profile", PROFILES, ids=[path.name for path in PROFILES])
def test_the_tool_answers_what_the_library_answers(profile: pathlib.Path) -> None:
    tools = os.environ.get("VEXMOR_TEST_TOOL_DIR")
    if not tools:
        pytest.skip("this build has no vexmor tool")
    run = subprocess.run([os.path.join(tools, "vexmor"), "matrix", "--format", "json", str(profile)],
                         capture_output=True, check=True)
    document = json.loads(run.stdout)
    assert document["profile"] == str(profile)
    shown = document["countries"]
    records = vexmor.lookup_all(str(profile))
    assert [entry["country"] for entry in shown] == list(records)
    for entry in shown:
        assert entry == as_json(records[entry["country"]]), f"country {entry['country']} of {profile.name}"
