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

std::string CountryLabel(CountryId id) {
    return std::to_string(id) + " (" + CountryName(id) + ")";
}

std::string Bracketed(std::string_view section) {
    return "[" + std::string(section) + "]";
}

bool SameName(std::string_view a, std::string_view b) {
    return ProfileNamesEqual(a, b);
}

bool IsComment(std::string_view name) {
    return !name.empty() && name.front() == ';';
}

std::string CommentHint(std::string_view name) {
    return !name.empty() && name.front() == '#' ? " (a comment line starts with ';', not '#')" : "";
}

bool IsCountryToken(const std::string& token) {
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
        return Shown(token) + " matches no country: entries are compared as text, so write " + CountryLabel(row->id);
    }
    if (const CountryInfo* row = CountryByName(token))
        return Shown(token) + " is a name: write its identifier " + std::to_string(row->id);
    return Shown(token) + " is not a country identifier (1000 to 1235, see 'vexmor countries')";
}

std::vector<std::string_view> TokenSpans(std::string_view text) {
    std::vector<std::string_view> spans;
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty()) {
        const std::size_t separator = text.find(kListSeparator);
        std::string_view token = text.substr(0, separator);
        text = separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
        while (!token.empty() && isBlank(token.front())) token.remove_prefix(1);
        while (!token.empty() && isBlank(token.back())) token.remove_suffix(1);
        if (!token.empty()) spans.push_back(token);
    }
    return spans;
}

std::vector<std::string> Tokens(const std::string& text) {
    const TokenList list(text.c_str(), kListSeparator);
    std::vector<std::string> tokens;
    for (std::int32_t i = 0; i < list.GetSize(); ++i) tokens.push_back(list.GetAt(i));
    return tokens;
}

}  // namespace vexmor::tool::lint
