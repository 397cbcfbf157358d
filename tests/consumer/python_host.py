"""A Python host of the unpacked python3-vexmor package: it imports the package and the
library from the unpacked root (PYTHONPATH and LD_LIBRARY_PATH point there, no
VEXMOR_LIBRARY), and prints what the example profile gives Germany.

    python3 python_host.py ROOT PROFILE
"""

import sys

import vexmor

root, profile = sys.argv[1], sys.argv[2]
assert vexmor.__file__.startswith(root + "/usr/lib/python3/dist-packages/vexmor/"), vexmor.__file__
answer = vexmor.lookup(profile, "germany")
# The library that the loader found by its SONAME is the unpacked one.
with open("/proc/self/maps") as maps:
    loaded = {line.split()[-1] for line in maps if "libvexmor.so" in line}
assert loaded and all(path.startswith(root) for path in loaded), loaded
assert vexmor.lookup_all(profile, ["Germany"]) == {1080: answer}
print(f"{vexmor.country_name(answer.country)}: {answer.registration.phone.number} ({answer.registration.phone.office.name})")
