#include "vexmor/commands/country_argument.h"

#include <algorithm>
#include <charconv>
#include <iostream>

#include "vexmor/platform/file_identity.h"
#include "vexmor/platform/file_streams.h"
#include "vexmor/text/edit_distance.h"
#include "vexmor/text/library_texts.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += ", ";
        text += item;
    }
    return text;
}

// An argument as it would be typed again: in double quotes when the shell
// would split or expand it.
std::string ShellWord(const std::string& argument) {
    const bool plain =
        !argument.empty() &&
        argument.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._/+-,:@%") ==
            std::string::npos;
    if (plain) return argument;
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '\\' || c == '$' || c == '`') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

bool Readable(const std::string& path) {
    const int fd = OpenForReading(path);
    if (fd < 0) return false;
    CloseDescriptor(fd);
    return true;
}

}  // namespace

CountryArgument ReadCountryArgument(const std::string& given) {
    // Blanks around an argument are a slip of the shell, not part of it.
    const std::size_t first = given.find_first_not_of(" \t");
    CountryArgument read;
    read.argument =
        first == std::string::npos ? std::string() : given.substr(first, given.find_last_not_of(" \t") - first + 1);
    const std::string& argument = read.argument;
    std::uint32_t number = 0;
    const char* end = argument.data() + argument.size();
    const auto [rest, error] = std::from_chars(argument.data(), end, number);
    if (!argument.empty() && rest == end) {
        read.numeric = true;
        // Any identifier the library answers: it reads only the low 16 bits
        // of its 32-bit argument, so 66758 is 1222.
        if (error == std::errc()) read.country = FindCountryById(number);
        return read;
    }
    const std::string wanted = Lower(argument);
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo& row = *CountryAt(i);
        if (Lower(CountryName(row.id)) == wanted) {
            read.country = &row;
            break;
        }
    }
    return read;
}

std::vector<std::string> ClosestCountryNames(const std::string& text, std::size_t count) {
    const std::string wanted = Lower(text);
    std::vector<std::pair<std::size_t, std::string>> scored;
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        std::string name = CountryName(CountryAt(i)->id);
        const std::string lower = Lower(name);
        // A name that starts with the text is as good as a one-letter slip.
        const std::size_t distance = lower.starts_with(wanted) ? 1 : EditDistance(wanted, lower);
        scored.emplace_back(distance, std::move(name));
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> names;
    for (std::size_t i = 0; i < scored.size() && i < count; ++i) names.push_back(scored[i].second);
    return names;
}

const CountryInfo* ResolveCountry(const std::string& given) {
    const CountryArgument read = ReadCountryArgument(given);
    if (read.country != nullptr) return read.country;
    if (read.numeric) {
        std::cerr << "vexmor: no country has the identifier " << TerminalSafe(read.argument)
                  << " (identifiers run from 1000 to 1235)\n";
    } else {
        std::cerr << "vexmor: unknown country \"" << TerminalSafe(read.argument)
                  << "\"; closest matches: " << Join(ClosestCountryNames(read.argument, 3))
                  << " (see 'vexmor countries')\n";
    }
    return nullptr;
}

bool SaysArgumentsSwapped(std::string_view command, const std::string& profile, const std::string& country) {
    // Only when both sides agree: a first that is a country and no file one
    // can read, a second that looks like the profile.
    if (profile == "-" || Readable(profile)) return false;
    if (ReadCountryArgument(profile).country == nullptr) return false;
    const bool isFile = IdentityOfPath(country).has_value() || Lower(country).ends_with(".ini");
    if (!isFile) return false;
    std::cerr << "vexmor: " << command << " takes PROFILE then COUNTRY: \"" << TerminalSafe(profile)
              << "\" is a country and \"" << TerminalSafe(country) << "\" a file; did you mean 'vexmor " << command
              << ' ' << TerminalSafe(ShellWord(country)) << ' ' << TerminalSafe(ShellWord(profile)) << "'?\n";
    return true;
}

}  // namespace vexmor::tool
