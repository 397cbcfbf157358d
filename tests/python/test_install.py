"""The README's install of the package into a virtual environment, run as the README gives it.

The two commands are cut out of the README and run by bash in a new folder
that holds a copy of python/ (the install writes its build files beside the
sources) and stands for the home folder, with Debian's own Python and no
package index. The installed package must then import from the environment,
not from the tree, and answer through the library that VEXMOR_LIBRARY names.
"""

from __future__ import annotations

import os
import pathlib
import shutil
import subprocess

from conftest import SOURCE
from readme import blocks, section

CHECK = """
import importlib.metadata, pathlib, sys, vexmor
assert pathlib.Path(vexmor.__file__).is_relative_to(sys.prefix), vexmor.__file__
assert (pathlib.Path(vexmor.__file__).parent / "py.typed").is_file()
assert importlib.metadata.version("vexmor") == vexmor.__version__
print(vexmor.lookup(sys.argv[1], "germany").registration.phone.office.name)
"""


def test_the_readme_s_commands_install_a_package_that_answers(tmp_path: pathlib.Path) -> None:
    (commands,) = blocks(section("### Python hosts"), "sh")
    assert "--no-build-isolation --no-index ./python" in commands and "/usr/bin/python3 -m venv" in commands
    shutil.copytree(SOURCE / "python", tmp_path / "python", ignore=shutil.ignore_patterns("build", "*.egg-info",
                                                                                          "__pycache__"))
    environment = {key: value for key, value in os.environ.items() if key not in ("PYTHONPATH", "VIRTUAL_ENV")}
    environment.update(HOME=str(tmp_path), PIP_NO_INDEX="1", PIP_DISABLE_PIP_VERSION_CHECK="1")
    subprocess.run(["bash", "-euo", "pipefail", "-c", commands], cwd=tmp_path, env=environment, check=True)

    python = tmp_path / ".venvs" / "vexmor" / "bin" / "python"
    run = subprocess.run([str(python), "-c", CHECK, str(SOURCE / "examples" / "example.ini")], cwd=tmp_path,
                         env=environment, check=True, capture_output=True, text=True)
    assert run.stdout == "Example GmbH\n"
