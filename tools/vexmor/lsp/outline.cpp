// The document's shape: its sections and offices as symbols, with the keys
// the library reads (its comments are none), one fold per section, and each
// country identifier's name after it.
#include <algorithm>

#include "country/country_table.h"
#include "profile/profile_values.h"
#include "profile/reader/profile_syntax.h"
#include "profile/token_list.h"
#include "vexmor/lsp/features.h"
#include "vexmor/lsp/profile_places.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool::lsp {
namespace {

// SymbolKind values.
constexpr int kNamespaceKind = 3;
constexpr int kClassKind = 5;
constexpr int kPropertyKind = 7;

// A name shown in a list of symbols: a client refuses an empty one.
std::string SymbolName(std::string_view name) {
    return name.empty() ? std::string("(no name)") : std::string(name);
}

// The last byte of the section: its last entry's line end, or its header's.
std::size_t SectionEnd(const Analysis& analysis, const ProfileSection& section) {
    const ProfileImage& image = analysis.Image();
    const auto entries = image.Entries(section);
    const std::size_t last = entries.empty() ? section.name.offset : entries.back().name.offset;
    return analysis.Lines().LineEnd(analysis.Text(), analysis.Lines().LineOf(last));
}

std::size_t LineStartOf(const Analysis& analysis, std::size_t offset) {
    return analysis.Lines().LineStart(analysis.Lines().LineOf(offset));
}

Json EntrySymbol(const Analysis& analysis, const ProfileSection& section, const ProfileEntry& entry) {
    const ProfileImage& image = analysis.Image();
    const bool office = IsOfficesSection(image.Text(section.name));
    const std::size_t lineStart = LineStartOf(analysis, entry.name.offset);
    const std::size_t lineEnd = analysis.Lines().LineEnd(analysis.Text(), analysis.Lines().LineOf(entry.name.offset));
    Json symbol = {{"name", SymbolName(image.Text(entry.name))},
                   {"kind", office ? kClassKind : kPropertyKind},
                   {"range", analysis.RangeOf(lineStart, lineEnd)},
                   {"selectionRange", analysis.RangeOf(entry.name.offset, entry.name.offset + entry.name.length)}};
    if (entry.HasValue() && !office) symbol["detail"] = std::string(CutLikeReadString(image.Value(entry)));
    return symbol;
}

// The entries of a section the library reads by name: all but its comments.
Json EntrySymbols(const Analysis& analysis, const ProfileSection& section) {
    const ProfileImage& image = analysis.Image();
    Json symbols = Json::array();
    for (const ProfileEntry& entry : image.Entries(section)) {
        if (!IsProfileComment(image.Text(entry.name))) symbols.push_back(EntrySymbol(analysis, section, entry));
    }
    return symbols;
}

}  // namespace

Json DocumentSymbols(const Analysis& analysis) {
    const ProfileImage& image = analysis.Image();
    Json symbols = Json::array();
    for (const ProfileSection& section : image.Sections()) {
        if (&section == image.Sections().data()) {
            for (Json& symbol : EntrySymbols(analysis, section)) symbols.push_back(std::move(symbol));
            continue;
        }
        Json children = EntrySymbols(analysis, section);
        const std::string_view name = image.Text(section.name);
        const std::size_t headerStart = LineStartOf(analysis, section.name.offset);
        symbols.push_back(
            {{"name", SymbolName(name)},
             {"kind", OfficeOfSection(name).empty() ? kNamespaceKind : kClassKind},
             {"range", analysis.RangeOf(headerStart, SectionEnd(analysis, section))},
             {"selectionRange", analysis.RangeOf(section.name.offset, section.name.offset + section.name.length)},
             {"children", std::move(children)}});
    }
    return symbols;
}

Json FoldingRanges(const Analysis& analysis) {
    const ProfileImage& image = analysis.Image();
    Json ranges = Json::array();
    for (const ProfileSection& section : image.Sections()) {
        if (&section == image.Sections().data()) continue;
        const std::size_t first = analysis.Lines().LineOf(section.name.offset);
        const std::size_t last = analysis.Lines().LineOf(SectionEnd(analysis, section));
        if (last > first) ranges.push_back({{"startLine", first}, {"endLine", last}, {"kind", "region"}});
    }
    return ranges;
}

Json InlayHints(const Analysis& analysis, Range range) {
    const ProfileImage& image = analysis.Image();
    const std::size_t begin = analysis.OffsetAt(range.start);
    const std::size_t end = analysis.OffsetAt(range.end);
    Json hints = Json::array();
    for (const ProfileSection& section : image.Sections()) {
        const auto entries = image.Entries(section);
        for (const ProfileEntry& entry : entries) {
            if (entry.name.offset > end) break;
            if (!entry.HasValue() || entry.value.offset + entry.value.length < begin) continue;
            if (!IsCountryList(image, section, entry)) continue;
            for (const ListToken& token : ListTokens(image, entry)) {
                const std::string_view text = image.WholeText().substr(token.begin, token.end - token.begin);
                const std::uint32_t id = TokenIdentifier(text);
                std::string label;
                if (text == "0") {
                    label = "every country";
                } else if (const CountryInfo* country = id == 0 ? nullptr : FindCountryById(id);
                           country != nullptr && country->id == id) {
                    label = CountryName(id);
                } else {
                    continue;
                }
                hints.push_back(Json{{"position", PositionJson(analysis.PositionAt(token.end))},
                                     {"label", label},
                                     {"paddingLeft", true}});
            }
        }
    }
    return hints;
}

}  // namespace vexmor::tool::lsp
