#!/usr/bin/env python3
"""vexmor.lookup_all for every country beside ordinal 9 called from C, in one run.

    python3 bench/python_lookup_all.py [BUILD_DIR] [--offices N] [--rounds N]

BUILD_DIR (build/native) holds libvexmor.so.1, offices_profile_writer and
directory_bench. The profile is the one directory_bench generates for N
offices (1000). Three figures, each the fastest of its rounds with the
garbage collector on, as a program has it:

  C         directory_bench's BM_GetInternationalDataList/N: ordinal 9 from C++
  ctypes    the same call from Python through ctypes, into one kept array
  Python    vexmor.lookup_all(profile): that call and every record decoded

ctypes and Python take turns, so that both see the same machine; the ratio
is Python over C, and over ctypes. The target is a ratio of 2 at most.
"""

from __future__ import annotations

import argparse
import ctypes
import gc
import json
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time
from typing import Callable, List

SOURCE = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(SOURCE / "python"))

import vexmor  # noqa: E402
from vexmor import _layout, _library  # noqa: E402


def seconds_per_call(call: Callable[[], object], calls: int) -> float:
    start = time.perf_counter()
    for _ in range(calls):
        call()
    return (time.perf_counter() - start) / calls


def c_figure(build: pathlib.Path, offices: int) -> float:
    """directory_bench's seconds per GetInternationalDataList call at `offices`."""
    run = subprocess.run(
        [str(build / "directory_bench"), f"--benchmark_filter=BM_GetInternationalDataList/{offices}$",
         "--benchmark_format=json"],
        check=True, capture_output=True, text=True,
    )
    (figure,) = [b for b in json.loads(run.stdout)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    units = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    return float(figure["real_time"]) * units[figure["time_unit"]]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default=str(SOURCE / "build" / "native"), type=pathlib.Path)
    parser.add_argument("--offices", type=int, default=1000)
    parser.add_argument("--rounds", type=int, default=30)
    arguments = parser.parse_args()
    build: pathlib.Path = arguments.build

    vexmor.load_library(build / "libvexmor.so.1")
    gc.enable()
    with tempfile.TemporaryDirectory() as folder:
        profile = str(pathlib.Path(folder) / f"offices-{arguments.offices}.ini")
        subprocess.run([str(build / "offices_profile_writer"), str(arguments.offices), profile], check=True)

        library = _library.library()
        ids = [country.id for country in vexmor.countries()]
        asked = (ctypes.c_uint32 * len(ids))(*ids)
        records = (_layout.InternationalData * len(ids))()
        path = profile.encode()

        def ordinal_9() -> None:
            if library.GetInternationalDataList(path, asked, len(ids), records) != len(ids):
                raise MemoryError(vexmor.FAILURE)

        answers = vexmor.lookup_all(profile)
        assert len(answers) == len(ids) and answers == vexmor.lookup_all(profile, ids)
        # Enough calls a round for about 0.1 s of ordinal 9.
        calls = max(1, int(0.1 / seconds_per_call(ordinal_9, 5)))
        raw: List[float] = []
        python: List[float] = []
        for _ in range(arguments.rounds):
            raw.append(seconds_per_call(ordinal_9, calls))
            python.append(seconds_per_call(lambda: vexmor.lookup_all(profile), calls))
        c = c_figure(build, arguments.offices)

    def ms(seconds: float) -> str:
        return f"{seconds * 1e3:8.3f} ms"

    print(f"{arguments.offices} offices, {len(ids)} countries, {arguments.rounds} rounds of {calls} calls")
    print(f"C       (directory_bench)        {ms(c)}")
    print(f"ctypes  GetInternationalDataList {ms(min(raw))}   median {ms(statistics.median(raw))}")
    print(f"Python  vexmor.lookup_all        {ms(min(python))}   median {ms(statistics.median(python))}")
    print(f"ratio   Python / C      {min(python) / c:5.2f}")
    print(f"ratio   Python / ctypes {min(python) / min(raw):5.2f}   (medians {statistics.median(python) / statistics.median(raw):.2f})")
    print("target  2.00 at most")
    return 0


if __name__ == "__main__":
    sys.exit(main())
