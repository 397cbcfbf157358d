// The wording the linter's messages share: quoted texts, section names,
// country labels and why a list token names no country.
#include "vexmor/lint/linter.h"

#include "profile/token_list.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool::lint {

std::string Shown(std::string_view text, char quote) {
    if (text.size() > kShownBytes) return quote + std::string(text.substr(0, kShownBytes - 3)) + "..." + quote;
    return quote + std::string(text) + quote;
}

std::string Bracketed(std::string_view section) {
    return "[" + std::string(section) + "]";
}

bool SameName(std::string_view a, std::string_view b) {
    return ProfileNamesEqual(a, b);
}

bool IsComment(std::string_view name) {
    return IsProfileComment(name);
}

std::string CommentHint(std::string_view name) {
    return !name.empty() && name.front() == '#' ? " (a comment line starts with ';', not '#')" : "";
}

bool IsCountryToken(std::string_view token) {
    const std::uint32_t id = TokenIdentifier(token);
    const CountryInfo* row = FindCountryById(id);
    return row != nullptr && row->id == id;
}

const CountryInfo* CountryByName(std::string_view text) {
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        if (SameName(CountryName(CountryAt(i)->id), text)) return CountryAt(i);
    }
    return nullptr;
}

std::string TokenProblem(const std::string& token) {
    if (token.find_first_of(" \t,;/") != std::string::npos)
        return Shown(token) + " is one entry: separate identifiers with '|'";
    if (token.find_first_not_of('0') == std::string::npos)
        return Shown(token) + " is not 0, the entry for every country";
    if (const CountryInfo* row = FindCountryByText(token.c_str())) {
        return Shown(token) + " matches no country: entries are compared as text, so write " + std::to_string(row->id) +
               " for " + CountryName(row->id);
    }
    if (const CountryInfo* row = CountryByName(token))
        return Shown(token) + " is a name: write its identifier " + std::to_string(row->id);
    return Shown(token) + " is not a country identifier (1000 to 1235, see 'vexmor countries')";
}

std::vector<std::string_view> TokenViews(std::string_view list) {
    return ListTokenViews(list, kListSeparator);
}

std::vector<std::string> Tokens(const std::string& text) {
    const TokenList list(text.c_str(), kListSeparator);
    std::vector<std::string> tokens;
    for (std::int32_t i = 0; i < list.GetSize(); ++i) tokens.push_back(list.GetAt(i));
    return tokens;
}

}  // namespace vexmor::tool::lint
