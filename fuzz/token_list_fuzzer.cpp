// TokenList on arbitrary text, query and separator. Its tokens must be those
// of a plain split (cut at each separator, spaces and tabs trimmed, empty
// pieces dropped), each non-empty and untrimmed at neither end; the wildcard
// must be set exactly when a token is "0"; Contains must agree with a scan
// without case for ASCII letters; ContainsCountry must agree with Contains of
// the identifier in decimal; a list split again, also through its base
// class, must equal a fresh one; and the list read in place must answer as the
// list made of it.
#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "profile/token_list.h"

namespace vexmor::fuzz {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<std::string> PlainSplit(std::string_view text, char separator) {
    std::vector<std::string> tokens;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        std::string_view piece = text.substr(start, at == std::string_view::npos ? at : at - start);
        while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
        while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
        if (!piece.empty()) tokens.emplace_back(piece);
        if (at == std::string_view::npos) return tokens;
        start = at + 1;
    }
}

char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i])) return false;
    }
    return true;
}

std::vector<std::string> TokensOf(const SeparatedList& list) {
    std::vector<std::string> tokens;
    for (std::int32_t i = 0; i < list.GetSize(); ++i) tokens.push_back(list.GetAt(i));
    return tokens;
}

// The decimal identifier a token names, when it is written the way
// ContainsCountry writes one: digits without leading zeros, at most 65535.
std::optional<CountryId> CanonicalId(const std::string& token) {
    if (token.empty() || token.size() > 5 || (token.size() > 1 && token[0] == '0')) return std::nullopt;
    unsigned value = 0;
    for (const char c : token) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value > 0xFFFFu) return std::nullopt;
    return static_cast<CountryId>(value);
}

void CheckList(const TokenList& list, const std::string& text, char separator, const std::string& query, CountryId id) {
    const std::vector<std::string> tokens = TokensOf(list);
    const std::vector<std::string> expected = PlainSplit(text, separator);
    FUZZ_CHECK(tokens == expected, "%zu tokens, a plain split gives %zu", tokens.size(), expected.size());

    bool zero = false;
    for (const std::string& token : tokens) {
        FUZZ_CHECK(!token.empty(), "an empty token");
        FUZZ_CHECK(!IsBlank(token.front()) && !IsBlank(token.back()), "an untrimmed token");
        zero = zero || token == "0";
    }
    FUZZ_CHECK(list.IsWildcard() == zero, "wildcard %d", list.IsWildcard() ? 1 : 0);

    bool matches = zero;
    for (const std::string& token : tokens) matches = matches || SameIgnoringAsciiCase(token, query);
    FUZZ_CHECK(list.Contains(query.c_str()) == matches, "Contains gave %d", list.Contains(query.c_str()) ? 1 : 0);

    const std::string decimal = std::to_string(id);
    FUZZ_CHECK(list.ContainsCountry(id) == list.Contains(decimal.c_str()),
               "ContainsCountry(%u) disagrees with Contains(\"%s\")", id, decimal.c_str());
    for (const std::string& token : tokens) {
        if (const std::optional<CountryId> named = CanonicalId(token)) {
            FUZZ_CHECK(list.ContainsCountry(*named), "token %s not found as a country", token.c_str());
        }
    }
}

}  // namespace
}  // namespace vexmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexmor::fuzz;
    FuzzedDataProvider input(data, size);
    // The library always splits at '|'; other separators now and then.
    static constexpr char kOtherSeparators[] = {' ', '\t', ',', '0', '2', 'a', '\xA5', '\0'};
    const std::uint8_t separatorPick = input.ConsumeIntegral<std::uint8_t>();
    const char separator = separatorPick < 224 ? '|' : kOtherSeparators[separatorPick % sizeof kOtherSeparators];
    const auto id = input.ConsumeIntegral<vexmor::CountryId>();
    const std::string query = input.ConsumeRandomLengthString(16);
    const std::string before = input.ConsumeRandomLengthString(64);
    // As the C strings they reach the list as: up to a NUL byte.
    const std::string text = input.ConsumeRemainingBytesAsString().c_str();

    const vexmor::TokenList fresh(text.c_str(), separator);
    CheckList(fresh, text, separator, query.c_str(), id);

    // The list read in place answers as the list made of it, for one country
    // and, for the countries of the table, for all of them at once.
    const bool holds = fresh.ContainsCountry(id);
    FUZZ_CHECK(vexmor::ListHoldsCountry(text, separator, id) == holds, "ListHoldsCountry(%u) differs", id);
    if (vexmor::FindCountryById(id) != nullptr) {
        FUZZ_CHECK(vexmor::ListedCountries(text, separator).Holds(id) == holds, "ListedCountries(%u) differs", id);
    }

    // Split again on a list that held other tokens, directly and through the
    // base class's virtual Split: the same as a fresh list.
    vexmor::TokenList reused(before.c_str(), separator);
    reused.Split(text.c_str(), separator);
    CheckList(reused, text, separator, query.c_str(), id);
    vexmor::TokenList viaBase(before.c_str(), separator);
    static_cast<vexmor::SeparatedList&>(viaBase).Split(text.c_str(), separator);
    CheckList(viaBase, text, separator, query.c_str(), id);

    // A null text empties the list and clears the wildcard.
    reused.Split(nullptr, separator);
    FUZZ_CHECK(reused.GetSize() == 0 && !reused.IsWildcard() && !reused.Contains("0"), "a null text left tokens");
    return 0;
}
