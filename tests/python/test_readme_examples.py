"""The README's C, C++ and Python examples, each compiled or run as the README gives it.

A C or C++ example without a main() is a fragment of a host: its #include
lines go to the top, its one-line `static` definitions to file scope, the
rest into main(), beside stand-ins for the host's own functions that it
calls (my_list_..., a dialog). The Windows fragments are compiled for
Windows, not run.
"""

from __future__ import annotations

import os
import pathlib
import re
import subprocess
import sys
from typing import Dict, List, Optional, Tuple

import pytest
from conftest import SOURCE, setting
from readme import blocks, section

HOST = section("## Using the library from a host")

# The host's own list that the combo box fragments fill, and a dialog.
C_STAND_INS = """
#include <stdio.h>
#include <string.h>
#include "vexmor.h"
struct my_list { int items, selected, frozen, repaints; unsigned ids[512]; };
static struct my_list my_list[1];
static int32_t my_list_append(void *list, const char *text) {
    struct my_list *self = list;
    (void)text;
    return self->items < 512 ? self->items++ : -1;
}
static void my_list_set_id(void *list, int32_t i, uint32_t id) { ((struct my_list *)list)->ids[i] = id; }
static void my_list_select(void *list, int32_t i) { ((struct my_list *)list)->selected = i; }
static void my_list_freeze(void *list, int32_t frozen) { ((struct my_list *)list)->frozen = frozen; }
static void my_list_repaint(void *list) { ((struct my_list *)list)->repaints++; }
"""
C_REPORT = (
    'printf("list: %d items, item %d (%u) selected, frozen %d, %d repaints\\n", my_list->items, my_list->selected,'
    " my_list->ids[my_list->selected], my_list->frozen, my_list->repaints);"
)
CPP_STAND_INS = """
#include <cstdio>
static int list_items = 0;
static int32_t my_list_append(const char *) { return list_items++; }
"""
CPP_REPORT = 'std::printf("list: %d items\\n", list_items);'
WINDOWS_STAND_INS = "static HWND dialog;\nenum { IDC_COUNTRY = 1001 };\n"


def host_program(example: str, stand_ins: str, report: str) -> str:
    """A whole program of an example: as it is when it has a main(), else the fragment inside one."""
    if "main(" in example:
        return example
    lines = example.splitlines()
    includes = [line for line in lines if line.startswith("#include")]
    definitions = [line for line in lines if line.startswith("static ")]
    body = [line for line in lines if line not in includes and line not in definitions]
    return "\n".join(includes + [stand_ins] + definitions + ["int main(void) {"] + body + [report, "return 0;", "}"]) + "\n"


def compile_and_run(tmp_path: pathlib.Path, compiler: List[str], source: str, suffix: str) -> str:
    program = tmp_path / "example"
    (tmp_path / f"example{suffix}").write_text(source)
    library = pathlib.Path(setting("LIBRARY_DIR"))
    subprocess.run(
        compiler + ["-I", str(SOURCE / "include"), str(tmp_path / f"example{suffix}"), "-o", str(program),
                    "-L", str(library), "-lvexmor", f"-Wl,-rpath,{library}"],
        check=True,
    )
    return subprocess.run([str(program)], check=True, capture_output=True, text=True, cwd=tmp_path).stdout


# The host sections' Linux C examples in their order: the sized calls, the
# record, the combo box of callbacks. Their profile path does not exist, so
# the answers are the built-in office's.
EXPECTED_C = [
    r"^United States of America: https?://\S+\n$",
    r"^Modem: .+ \(.+, (local|from abroad)(, toll-free)?\)\nWrite to: .+\|@Department@\|.+\nWeb: https?://\S+\nTax: .*\n",
    r"^list: 236 items, item 80 \(1080\) selected, frozen 0, 1 repaints\n$",
]


def test_the_host_sections_have_the_examples_this_file_runs() -> None:
    linux = [example for example in blocks(HOST, "c") if "HWND" not in example]
    assert len(linux) == len(EXPECTED_C)
    assert [example for example in blocks(HOST, "c") if "HWND" in example]
    assert blocks(section("### C++ hosts"), "cpp")
    assert blocks(section("### Python hosts"), "python")
    assert blocks(section("### JSON"), "python")


@pytest.mark.parametrize("index", range(len(EXPECTED_C)))
def test_a_c_example_compiles_and_runs(tmp_path: pathlib.Path, index: int) -> None:
    example = [example for example in blocks(HOST, "c") if "HWND" not in example][index]
    output = compile_and_run(tmp_path, [setting("CC"), "-std=c11"], host_program(example, C_STAND_INS, C_REPORT),
                             ".c")
    assert re.search(EXPECTED_C[index], output), output


def test_the_windows_c_example_compiles_for_windows(tmp_path: pathlib.Path) -> None:
    compiler = os.environ.get("VEXMOR_TEST_MINGW_CC")
    if not compiler:
        pytest.skip("no MinGW-w64 compiler was found when the build was configured")
    for index, example in enumerate(example for example in blocks(HOST, "c") if "HWND" in example):
        source = tmp_path / f"windows{index}.c"
        source.write_text(host_program(example, '#include "vexmor.h"\n' + WINDOWS_STAND_INS, ""))
        subprocess.run([compiler, "-fsyntax-only", "-I", str(SOURCE / "include"), str(source)], check=True)


def test_the_cpp_example_compiles_and_runs(tmp_path: pathlib.Path) -> None:
    (example,) = blocks(section("### C++ hosts"), "cpp")
    output = compile_and_run(tmp_path, [setting("CXX"), "-std=c++17"],
                             host_program(example, CPP_STAND_INS, CPP_REPORT).replace("int main(void)", "int main()"),
                             ".cpp")
    assert output == "list: 236 items\n"


def runs_as_shown(heading: str, environment: Dict[str, str], paths: Optional[Dict[str, str]] = None) -> None:
    """The section's Python example, run from the checkout with each of `paths` read from where it maps to,
    prints the text block that follows it."""
    text = section(heading)
    (example,) = blocks(text, "python")
    shown = blocks(text[text.index(example) + len(example) :], "text")[0]
    program = example
    for path, built in (paths or {}).items():
        assert path in program, "the example reads " + path
        program = program.replace(path, built)
    run = subprocess.run([sys.executable, "-c", program], cwd=SOURCE, check=True, capture_output=True, text=True,
                         env=environment)
    assert run.stdout == shown


def test_the_python_example_prints_what_the_readme_shows() -> None:
    runs_as_shown("### Python hosts", dict(os.environ))


def test_the_json_example_prints_what_the_readme_shows() -> None:
    tools = os.environ.get("VEXMOR_TEST_TOOL_DIR")
    if not tools:
        pytest.skip("this build has no vexmor tool")
    # The schema where the package installs it is the build's, not yet installed.
    runs_as_shown("### JSON", dict(os.environ, PATH=tools + os.pathsep + os.environ.get("PATH", "")),
                  {"/usr/share/vexmor/vexmor-answers.schema.json": os.environ["VEXMOR_TEST_ANSWERS_SCHEMA"]})
