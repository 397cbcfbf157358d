// Lists of countries written as separated tokens, such as "1222|1038".
#ifndef VEXMOR_PROFILE_TOKEN_LIST_H
#define VEXMOR_PROFILE_TOKEN_LIST_H

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "country/country_table.h"

namespace vexmor {

// An ordered list of tokens: non-empty, trimmed of spaces and tabs at both
// ends, in source order, repeats kept.
class SeparatedList {
public:
    SeparatedList() = default;
    virtual ~SeparatedList() = default;

    // Replaces the tokens with those of `text` split at `separator`; a null
    // text gives none. Running out of memory ends the split quietly, keeping
    // the tokens taken so far.
    virtual void Split(const char* text, char separator);

    std::int32_t GetSize() const { return static_cast<std::int32_t>(tokens_.size()); }
    // A copy of token `index`, 0 <= index < GetSize().
    std::string GetAt(std::int32_t index) const { return tokens_[static_cast<std::size_t>(index)]; }

protected:
    const std::vector<std::string>& Tokens() const { return tokens_; }

private:
    std::vector<std::string> tokens_;
};

// A list that answers membership; the token "0" makes it hold every text and
// every country.
class TokenList : public SeparatedList {
public:
    TokenList(const char* text, char separator);

    void Split(const char* text, char separator) override;

    // Whether a token equals `query` (ASCII letters compared without case),
    // or the list is a wildcard.
    bool Contains(const char* query) const;
    // Contains of the identifier written in decimal ("1222").
    bool ContainsCountry(CountryId id) const;

    bool IsWildcard() const { return wildcard_; }

private:
    void UpdateWildcard();

    bool wildcard_ = false;
};

// Country lists read in place, token by token as TokenList splits them, with
// TokenList's answers but nothing copied: a group's list is tested once per
// office, and for every country at once when a whole profile is resolved.

// The identifier a trimmed token names: exactly its decimal digits, as the
// text comparison of ContainsCountry matches them ("01222" names nothing); 0
// for any other token.
std::uint32_t TokenIdentifier(std::string_view token);

// ContainsCountry of TokenList(list, separator), without making the list.
bool ListHoldsCountry(std::string_view list, char separator, CountryId id);

// An entry of a list as the lists take it: without the spaces and tabs
// around it.
std::string_view TrimListToken(std::string_view token);

// The non-empty entries of `list` split at `separator` as the lists split
// it, each a view of `list`, so that a reader can tell where each stands.
std::vector<std::string_view> ListTokenViews(std::string_view list, char separator);

// Which countries of the table a list holds: all of them for a "0" token,
// else those whose identifier a token spells in decimal.
class ListedCountries {
public:
    ListedCountries(std::string_view list, char separator);

    bool Holds(CountryId id) const {
        const auto index = static_cast<std::size_t>(id - kFirstCountryId);
        return every_ || (id >= kFirstCountryId && index < kIds && ((words_[index / 64] >> (index % 64)) & 1u) != 0);
    }
    bool HoldsAny() const { return every_ || words_[0] != 0 || words_[1] != 0 || words_[2] != 0 || words_[3] != 0; }
    bool HoldsEvery() const { return every_; }

    // Calls onId(id) for each identifier a token spells, in table order; for a
    // list that holds every country, for none: ask HoldsEvery first.
    template <typename OnId>
    void ForEachListed(OnId onId) const {
        for (std::size_t word = 0; word < words_.size(); ++word) {
            for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1) {
                onId(static_cast<CountryId>(kFirstCountryId + word * 64 +
                                            static_cast<std::size_t>(std::countr_zero(bits))));
            }
        }
    }

private:
    static constexpr std::size_t kIds = static_cast<std::size_t>(kCountryCount);
    bool every_ = false;
    std::array<std::uint64_t, (kIds + 63) / 64> words_{};
};

}  // namespace vexmor

#endif
