// Writes the profile that directory_bench generates for a number of offices,
// so that a benchmark outside this program (bench/python_lookup_all.py) reads
// the same file.
//
//   offices_profile_writer OFFICES PATH
//
// Exit status: 0 written, 1 the file could not be written, 2 misuse.
#include <charconv>
#include <cstring>
#include <fstream>

#include "profile_generator.h"

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    int offices = 0;
    const char* end = argv[1] + std::strlen(argv[1]);
    if (std::from_chars(argv[1], end, offices).ptr != end || offices < 0) return 2;
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    vexmor::bench::WriteOfficesProfile(offices, out);
    out.close();
    return out ? 0 : 1;
}
