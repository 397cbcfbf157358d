"""The package's one table of the record against the C header: every field's offset and size."""

from __future__ import annotations

import ctypes
import pathlib
import subprocess

from conftest import SOURCE, setting

from vexmor import _layout

STRUCTURES = [_layout.NumberInfo, _layout.AddressInfo, _layout.ContactInfo, _layout.InternationalData]


def test_the_blocks_have_the_sizes_the_header_asserts() -> None:
    sizes = {structure.__name__: ctypes.sizeof(structure) for structure in STRUCTURES}
    assert sizes == {"NumberInfo": 208, "AddressInfo": 332, "ContactInfo": 1164, "InternationalData": 2848}


def test_every_field_stands_where_the_c_compiler_puts_it(tmp_path: pathlib.Path) -> None:
    # A probe compiled against vexmor.h prints each field's offset and size as
    # the C compiler lays them out, for the fields of the package's table.
    fields = [(structure, name) for structure in STRUCTURES for name, _, _ in _layout.leaves(structure)]
    lines = [
        f'printf("{s.__name__}.{name} %zu %zu\\n", offsetof({s.__name__}, {name}), sizeof((({s.__name__}*)0)->{name}));'
        for s, name in fields
    ]
    lines += [f'printf("{s.__name__} %zu\\n", sizeof({s.__name__}));' for s in STRUCTURES]
    probe = tmp_path / "probe.c"
    probe.write_text(
        "#include <stddef.h>\n#include <stdio.h>\n#include \"vexmor.h\"\nint main(void) {\n    "
        + "\n    ".join(lines)
        + "\n    return 0;\n}\n"
    )
    program = tmp_path / "probe"
    subprocess.run([setting("CC"), "-I", str(SOURCE / "include"), str(probe), "-o", str(program)], check=True)
    printed = subprocess.run([str(program)], check=True, capture_output=True, text=True).stdout.splitlines()

    expected = []
    for structure, name in fields:
        offset = next(offset for leaf, offset, _ in _layout.leaves(structure) if leaf == name)
        kind = next(kind for leaf, _, kind in _layout.leaves(structure) if leaf == name)
        expected.append(f"{structure.__name__}.{name} {offset} {ctypes.sizeof(kind)}")
    expected += [f"{structure.__name__} {ctypes.sizeof(structure)}" for structure in STRUCTURES]
    assert printed == expected


def test_the_unpacking_format_covers_the_record_and_skips_only_reserved_bytes() -> None:
    packed, names = _layout.unpacker(_layout.InternationalData)
    assert packed.size == 2848
    every = [name for name, _, _ in _layout.leaves(_layout.InternationalData)]
    assert list(names) == [name for name in every if not name.endswith("Reserved")]
