"""The README's examples, cut out of the README itself, so that they cannot drift from what runs."""

from __future__ import annotations

import re
from typing import List

from conftest import SOURCE

README = (SOURCE / "README.md").read_text(encoding="utf-8")


def section(heading: str) -> str:
    """The text under a heading, up to the next heading of the same or a higher level."""
    level = heading.split(" ")[0]
    start = README.index(f"\n{heading}\n")
    ends = [match.start() for match in re.finditer(rf"\n#{{1,{len(level)}}} ", README[start + 1 :])]
    return README[start : start + 1 + ends[0]] if ends else README[start:]


def blocks(text: str, language: str) -> List[str]:
    """The fenced blocks of one language, in their order."""
    return re.findall(rf"^```{re.escape(language)}\n(.*?)^```$", text, re.M | re.S)
