// Writes the profile that users_bench generates, so that the commands can be
// timed by hand on the same file (`time vexmor check PATH`).
//
//   users_profile_writer OFFICES valid|invalid PATH
//
// Exit status: 0 written, 1 the file could not be written, 2 misuse.
#include <charconv>
#include <cstring>
#include <fstream>
#include <string_view>

#include "users_profile_generator.h"

int main(int argc, char** argv) {
    using vexmor::bench::UsersNumbers;
    if (argc != 4) return 2;
    int offices = 0;
    const char* end = argv[1] + std::strlen(argv[1]);
    if (std::from_chars(argv[1], end, offices).ptr != end || offices < 0) return 2;
    const std::string_view kind = argv[2];
    if (kind != "valid" && kind != "invalid") return 2;
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    vexmor::bench::WriteUsersProfile(offices, kind == "valid" ? UsersNumbers::Valid : UsersNumbers::Invalid, out);
    out.close();
    return out ? 0 : 1;
}
