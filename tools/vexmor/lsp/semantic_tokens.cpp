// Semantic tokens: what the library makes of the names and values it reads,
// from the profile's model, in the protocol's relative encoding, and the
// edit between two encodings for a delta request.
#include <algorithm>
#include <tuple>

#include "contacts/office_keys.h"
#include "country/country_table.h"
#include "profile/token_list.h"
#include "vexmor/lsp/features.h"
#include "vexmor/lsp/profile_places.h"
#include "vexmor/model/record_fields.h"

namespace vexmor::tool::lsp {
namespace {

// Each token is five numbers: line, start, length, type and modifiers.
constexpr std::size_t kTokenWidth = 5;

void Add(std::vector<SemanticToken>& tokens, std::size_t begin, std::size_t end, SemanticTokenType type) {
    if (end > begin) tokens.push_back(SemanticToken{begin, end, type});
}

void Add(std::vector<SemanticToken>& tokens, ProfileTextRange range, SemanticTokenType type) {
    Add(tokens, range.offset, std::size_t{range.offset} + range.length, type);
}

// A name the library reads as a key although its author meant a comment or
// a header: the linter's other rules speak of it, no token calls it a key.
bool IsMeantAsOther(std::string_view name) {
    return !name.empty() && (name.front() == ';' || name.front() == '[');
}

// The identifiers of a country list that the library matches: a country's,
// or 0 for every country; only those in the text a read keeps.
void AddCountries(std::vector<SemanticToken>& tokens, const model::ProfileModel& model, const ProfileEntry* list) {
    if (list == nullptr || !list->HasValue()) return;
    const ProfileImage& image = model.Image();
    const std::size_t readEnd = std::size_t{list->value.offset} + model.ValueAsRead(list).size();
    for (const ListToken& token : ListTokens(image, *list)) {
        if (token.end > readEnd) break;
        const std::string_view text = image.WholeText().substr(token.begin, token.end - token.begin);
        const std::uint32_t id = TokenIdentifier(text);
        const CountryInfo* country = id == 0 ? nullptr : FindCountryById(id);
        if (text == "0" || (country != nullptr && country->id == id)) {
            Add(tokens, token.begin, token.end, SemanticTokenType::Country);
        }
    }
}

// The "@…@" placeholders of an address, in the text the record keeps: a
// name between two '@' on one of its lines ('|' ends a line).
void AddPlaceholders(std::vector<SemanticToken>& tokens, const model::ProfileModel& model,
                     const ProfileEntry* address) {
    const std::string_view kept = model.RecordText(address, model::kAddressBytes);
    const std::size_t base = kept.empty() ? 0 : address->value.offset;
    for (std::size_t open = kept.find('@'); open != std::string_view::npos;) {
        const std::size_t close = kept.find_first_of("@|", open + 1);
        if (close == std::string_view::npos) break;
        if (kept[close] == '@' && close > open + 1) {
            Add(tokens, base + open, base + close + 1, SemanticTokenType::Placeholder);
            open = kept.find('@', close + 1);
        } else {
            // "@@" names nothing, and its second '@' may open a name.
            open = kept.find('@', kept[close] == '@' ? close : close + 1);
        }
    }
}

void AddOffice(std::vector<SemanticToken>& tokens, const model::ProfileModel& model, const model::Office& office) {
    const ProfileImage& image = model.Image();
    for (const ProfileEntry& entry : image.Entries(*office.section)) {
        const std::string_view name = image.Text(entry.name);
        if (name.empty() || IsMeantAsOther(name)) continue;
        const int slot = OfficeKeySlot(name);
        if (slot < 0) {
            Add(tokens, entry.name, SemanticTokenType::UnknownKey);
        } else if (office.read[static_cast<std::size_t>(slot)] == &entry) {
            Add(tokens, entry.name, SemanticTokenType::Key);
        }
    }
    for (std::size_t slot = 0; slot < office.read.size(); ++slot) {
        const ProfileEntry* entry = office.read[slot];
        if (entry == nullptr) continue;
        switch (kOfficeKeys[slot].kind) {
            case OfficeKeyKind::Countries: AddCountries(tokens, model, entry); break;
            case OfficeKeyKind::Number: {
                const std::string_view kept = model.RecordText(entry, model::kNumberBytes);
                Add(tokens, entry->value.offset, entry->value.offset + kept.size(), SemanticTokenType::Number);
                break;
            }
            case OfficeKeyKind::Address: AddPlaceholders(tokens, model, entry); break;
            default: break;
        }
    }
}

}  // namespace

Json SemanticTokensLegend() {
    // In SemanticTokenType's order: the index is the type's number.
    return {{"tokenTypes", {"namespace", "property", "comment", "enumMember", "number", "macro"}},
            {"tokenModifiers", Json::array()}};
}

std::vector<SemanticToken> SemanticTokensOf(const model::ProfileModel& model) {
    const ProfileImage& image = model.Image();
    std::vector<SemanticToken> tokens;
    for (const ProfileSection& section : image.Sections()) {
        // The first section holds the keys above any header: it has none.
        if (&section != image.Sections().data()) Add(tokens, section.name, SemanticTokenType::Section);
    }
    for (const model::Office& office : model.Offices()) {
        if (!office.IsRepeat() && office.section != nullptr) AddOffice(tokens, model, office);
    }
    for (const model::WebSiteKey& key : model.WebSiteKeys()) {
        if (key.list == key.key) AddCountries(tokens, model, key.list);
    }
    std::sort(tokens.begin(), tokens.end(), [](const SemanticToken& a, const SemanticToken& b) {
        return std::tie(a.begin, a.end) < std::tie(b.begin, b.end);
    });
    // A client takes tokens that do not overlap: of two, the first stays.
    std::vector<SemanticToken> kept;
    for (const SemanticToken& token : tokens) {
        if (kept.empty() || token.begin >= kept.back().end) kept.push_back(token);
    }
    return kept;
}

std::vector<std::uint32_t> EncodeSemanticTokens(const Analysis& analysis, const std::vector<SemanticToken>& tokens) {
    std::vector<std::uint32_t> data;
    data.reserve(tokens.size() * kTokenWidth);
    Position previous;
    for (const SemanticToken& token : tokens) {
        const Position start = analysis.PositionAt(token.begin);
        const Position end = analysis.PositionAt(token.end);
        // Every token stands on one line; one that would not is cut at its end.
        const std::uint32_t length =
            end.line == start.line
                ? end.character - start.character
                : analysis.PositionAt(analysis.Lines().LineEnd(analysis.Text(), start.line)).character -
                      start.character;
        if (length == 0) continue;
        data.push_back(start.line - previous.line);
        data.push_back(start.line == previous.line ? start.character - previous.character : start.character);
        data.push_back(length);
        data.push_back(static_cast<std::uint32_t>(token.type));
        data.push_back(0);
        previous = start;
    }
    return data;
}

std::optional<SemanticTokensEdit> SemanticTokensDelta(const std::vector<std::uint32_t>& before,
                                                      const std::vector<std::uint32_t>& after) {
    if (before == after) return std::nullopt;
    // The same tokens at the start and at the end, in whole tokens; one edit
    // replaces what lies between.
    const std::size_t shorter = std::min(before.size(), after.size()) / kTokenWidth;
    std::size_t head = 0;
    while (head < shorter && std::equal(before.begin() + static_cast<std::ptrdiff_t>(head * kTokenWidth),
                                        before.begin() + static_cast<std::ptrdiff_t>((head + 1) * kTokenWidth),
                                        after.begin() + static_cast<std::ptrdiff_t>(head * kTokenWidth))) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < shorter - head && std::equal(before.end() - static_cast<std::ptrdiff_t>((tail + 1) * kTokenWidth),
                                               before.end() - static_cast<std::ptrdiff_t>(tail * kTokenWidth),
                                               after.end() - static_cast<std::ptrdiff_t>((tail + 1) * kTokenWidth))) {
        ++tail;
    }
    SemanticTokensEdit edit;
    edit.start = static_cast<std::uint32_t>(head * kTokenWidth);
    edit.deleteCount = static_cast<std::uint32_t>(before.size() - (head + tail) * kTokenWidth);
    edit.data.assign(after.begin() + static_cast<std::ptrdiff_t>(head * kTokenWidth),
                     after.end() - static_cast<std::ptrdiff_t>(tail * kTokenWidth));
    return edit;
}

}  // namespace vexmor::tool::lsp
