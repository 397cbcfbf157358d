#include "vexmor/commands/country_argument.h"

#include <algorithm>
#include <charconv>
#include <iostream>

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

}  // namespace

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
    // Blanks around an argument are a slip of the shell, not part of it.
    const std::size_t first = given.find_first_not_of(" \t");
    const std::string argument =
        first == std::string::npos ? std::string() : given.substr(first, given.find_last_not_of(" \t") - first + 1);
    std::uint32_t number = 0;
    const char* end = argument.data() + argument.size();
    const auto [rest, error] = std::from_chars(argument.data(), end, number);
    if (!argument.empty() && rest == end) {
        // Any identifier the library answers: it reads only the low 16 bits
        // of its 32-bit argument, so 66758 is 1222.
        if (error == std::errc()) {
            if (const CountryInfo* row = FindCountryById(number)) return row;
        }
        std::cerr << "vexmor: no country has the identifier " << TerminalSafe(argument)
                  << " (identifiers run from 1000 to 1235)\n";
        return nullptr;
    }
    const std::string wanted = Lower(argument);
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo& row = *CountryAt(i);
        if (Lower(CountryName(row.id)) == wanted) return &row;
    }
    std::cerr << "vexmor: unknown country \"" << TerminalSafe(argument)
              << "\"; closest matches: " << Join(ClosestCountryNames(argument, 3)) << " (see 'vexmor countries')\n";
    return nullptr;
}

}  // namespace vexmor::tool
