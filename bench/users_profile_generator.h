// Generated profiles shaped like those of the tool's biggest users: offices
// with every key, each of their four groups listing about 40 countries, a
// [WebSites] section with one key per country, and numbers that
// libphonenumber calls valid or, in the worst case, invalid. The same
// arguments always give the same text.
#ifndef VEXMOR_BENCH_USERS_PROFILE_GENERATOR_H
#define VEXMOR_BENCH_USERS_PROFILE_GENERATOR_H

#include <iosfwd>
#include <string>

namespace vexmor::bench {

enum class UsersNumbers {
    Valid,    // libphonenumber's example numbers of the office's country, varied
    Invalid,  // digits that parse but lie in no range of the country
};

// "valid" or "invalid", for benchmark names.
const char* UsersNumbersName(UsersNumbers numbers);

// A profile of `offices` offices, [Offices] first; office i is "Branch<i>",
// read from [OfficeBranch<i>], in one of the countries whose numbers the
// number check judges. Written office by office.
void WriteUsersProfile(int offices, UsersNumbers numbers, std::ostream& out);

// Office `office`'s [Offices] line and its section (header to last key, each
// line ending in "\n"), as WriteUsersProfile writes them: an office beyond a
// profile's last makes a new one to paste.
std::string UsersOfficeListing(int office);
std::string UsersOfficeSection(int office, UsersNumbers numbers);

}  // namespace vexmor::bench

#endif
