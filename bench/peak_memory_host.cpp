// A host that makes one GetInternationalData call on the profile named on its
// command line and exits, silently, for `/usr/bin/time -v` to report its peak
// resident set. With --baseline it loads the library but makes no call, so the
// process's own share of that peak can be told apart from the call's.
//
//   peak_memory_host PROFILE [--baseline]
//
// Exit status: 0 the call answered (or the baseline ran), 1 it did not, 2 misuse.
#include <cstring>

#include "vexmor.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return 2;
    const bool baseline = argc == 3 && std::strcmp(argv[2], "--baseline") == 0;
    if (argc == 3 && !baseline) return 2;
    if (baseline) return 0;
    InternationalData record;
    return GetInternationalData(1080, argv[1], &record) == 1 ? 0 : 1;
}
