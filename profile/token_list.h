// Lists of countries written as separated tokens, such as "1222|1038".
#ifndef VEXMOR_PROFILE_TOKEN_LIST_H
#define VEXMOR_PROFILE_TOKEN_LIST_H

#include <cstdint>
#include <string>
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

    // 1 when a token equals `query` (ASCII letters compared without case), or
    // the list is a wildcard; else 0.
    std::int32_t Contains(const char* query) const;
    // Contains of the identifier written in decimal ("1222").
    std::int32_t ContainsCountry(CountryId id) const;

    std::int32_t IsWildcard() const { return wildcard_; }

private:
    void UpdateWildcard();

    std::int32_t wildcard_ = 0;
};

}  // namespace vexmor

#endif
