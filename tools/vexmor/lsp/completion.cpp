// Completion: the office keys a section lacks, section names, offices for
// [Offices], and countries in a country list, found by identifier or name.
#include <algorithm>
#include <set>

#include "contacts/office_keys.h"
#include "contacts/profile_names.h"
#include "country/country_table.h"
#include "profile/reader/profile_syntax.h"
#include "vexmor/lsp/features.h"
#include "vexmor/lsp/office_facts.h"
#include "vexmor/lsp/profile_places.h"
#include "vexmor/text/edit_distance.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool::lsp {
namespace {

using namespace profile_names;

// CompletionItemKind values.
constexpr int kPropertyKind = 10;
constexpr int kModuleKind = 9;
constexpr int kClassKind = 7;
constexpr int kValueKind = 12;

Json Item(const Analysis& analysis, const std::string& label, int kind, const std::string& detail, std::size_t begin,
          std::size_t end, const std::string& insert) {
    return {{"label", label},
            {"kind", kind},
            {"detail", detail},
            {"textEdit", {{"range", analysis.RangeOf(begin, end)}, {"newText", insert}}}};
}

Json List(Json items, bool incomplete) {
    return {{"isIncomplete", incomplete}, {"items", std::move(items)}};
}

// The keys of an office section not written in it yet.
Json OfficeKeys(const Analysis& analysis, const ProfileSection& section, std::size_t begin, std::size_t end) {
    const ProfileImage& image = analysis.Image();
    std::set<int> written;
    for (const ProfileEntry& entry : image.Entries(section)) {
        // The line being typed is no key written yet.
        if (entry.name.offset >= begin && entry.name.offset <= end) continue;
        written.insert(OfficeKeySlot(image.Text(entry.name)));
    }
    Json items = Json::array();
    for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
        if (written.count(slot) != 0) continue;
        const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
        Json item = Item(analysis, std::string(key.Name()), kPropertyKind, KeyMeaning(key), begin, end,
                         std::string(key.Name()) + "=");
        item["sortText"] = std::to_string(1000 + slot);
        items.push_back(std::move(item));
    }
    return items;
}

// Sections the library reads, and an office section for each listed office
// that lacks one.
Json SectionNames(const Analysis& analysis, std::size_t begin, std::size_t end) {
    const ProfileImage& image = analysis.Image();
    Json items = Json::array();
    for (const char* name : {kOfficesSection, kWebSitesSection, kSalesSection}) {
        items.push_back(
            Item(analysis, name, kModuleKind, "a section the library reads", begin, end, std::string(name) + "]"));
    }
    if (const ProfileSection* offices = image.FindSection(kOfficesSection)) {
        for (const ProfileEntry& entry : image.Entries(*offices)) {
            const std::string name = std::string(kOfficeSectionPrefix) + std::string(image.Text(entry.name));
            if (entry.name.length == 0 || image.FindSection(name) != nullptr) continue;
            items.push_back(
                Item(analysis, name, kClassKind, "the section of the office [Offices] lists", begin, end, name + "]"));
        }
    }
    return items;
}

// Offices with a section that [Offices] does not list yet.
Json OfficeNames(const Analysis& analysis, std::size_t begin, std::size_t end) {
    const ProfileImage& image = analysis.Image();
    const ProfileSection* offices = image.FindSection(kOfficesSection);
    Json items = Json::array();
    std::set<std::string> offered;
    for (const ProfileSection& section : image.Sections()) {
        const std::string_view office = OfficeOfSection(image.Text(section.name));
        if (office.empty() || (offices != nullptr && image.FindEntry(*offices, office) != nullptr)) continue;
        if (!offered.insert(Lower(std::string(office))).second) continue;
        items.push_back(Item(analysis, std::string(office), kClassKind,
                             "the office of [" + std::string(image.Text(section.name)) + "]", begin, end,
                             std::string(office) + "="));
    }
    return items;
}

// Countries whose identifier starts with what is typed, or whose name holds it.
Json Countries(const Analysis& analysis, std::string_view typed, std::size_t begin, std::size_t end) {
    const std::string wanted = Lower(std::string(typed));
    const bool digits =
        !wanted.empty() && std::all_of(wanted.begin(), wanted.end(), [](char c) { return c >= '0' && c <= '9'; });
    Json items = Json::array();
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo& country = *CountryAt(i);
        const std::string id = std::to_string(country.id);
        const std::string name = CountryName(country.id);
        const std::size_t found = Lower(name).find(wanted);
        if (digits ? !id.starts_with(wanted) : found == std::string::npos) continue;
        Json item = Item(analysis, id, kValueKind, name, begin, end, id);
        item["labelDetails"] = {{"description", name}};
        // Clients match what is typed against this: the name when a name is typed.
        item["filterText"] = digits || wanted.empty() ? id + " " + name : name;
        // Names that start with the text first, then in table order.
        item["sortText"] = std::string(digits || found == 0 ? "0" : "1") + id;
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace

Json Completion(const Analysis& analysis, Position position) {
    const ProfileImage& image = analysis.Image();
    const std::string_view text = analysis.Text();
    const std::size_t cursor = analysis.OffsetAt(position);
    const std::size_t line = analysis.Lines().LineOf(cursor);
    const std::size_t lineStart = analysis.Lines().LineStart(line);
    const std::string_view before = text.substr(lineStart, cursor - lineStart);
    const std::string_view typed = TrimProfileBlanks(before);
    const std::size_t typedBegin = cursor - (before.size() - static_cast<std::size_t>(typed.data() - before.data()));
    if (!typed.empty() && typed.front() == ';') return List(Json::array(), false);
    if (!typed.empty() && typed.front() == '[') return List(SectionNames(analysis, typedBegin + 1, cursor), false);
    const ProfileSection& section = SectionOfLine(image, lineStart);
    const std::string_view sectionName = image.Text(section.name);
    const std::size_t equals = typed.find('=');
    if (equals == std::string_view::npos) {
        if (IsOfficesSection(sectionName)) return List(OfficeNames(analysis, typedBegin, cursor), false);
        if (!OfficeOfSection(sectionName).empty())
            return List(OfficeKeys(analysis, section, typedBegin, cursor), false);
        return List(Json::array(), false);
    }
    const std::string_view key = TrimProfileBlanks(typed.substr(0, equals));
    const int slot = OfficeKeySlot(key);
    const bool list = IsWebSitesSection(sectionName) ||
                      (!OfficeOfSection(sectionName).empty() && slot >= 0 &&
                       kOfficeKeys[static_cast<std::size_t>(slot)].kind == OfficeKeyKind::Countries);
    if (!list) return List(Json::array(), false);
    std::string_view entry = typed.substr(equals + 1);
    entry = entry.substr(
        entry.find_last_of(kListSeparator) == std::string_view::npos ? 0 : entry.find_last_of(kListSeparator) + 1);
    while (!entry.empty() && (entry.front() == ' ' || entry.front() == '\t' || entry.front() == '"')) {
        entry.remove_prefix(1);
    }
    // Each letter typed narrows the countries: the client asks again.
    return List(Countries(analysis, entry, cursor - entry.size(), cursor), true);
}

}  // namespace vexmor::tool::lsp
