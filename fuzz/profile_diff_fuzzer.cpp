// vexmor diff on two arbitrary profiles: the input's bytes up to the first
// kSplit line are the old profile, the rest the new one (without the line,
// the new profile is the old one). Their answers come as diff has them (the
// profile model's answers for every country). What must hold:
// - a profile against itself changes nothing;
// - new against old gives the same changes as old against new, each turned
//   round: the same contact and countries, before and after swapped;
// - within one contact, no country is in two changes, and each change's
//   countries see a different answer on the two sides;
// - the text renderings hold no control character but the line break (and,
//   with color, ESC of a color sequence); the HTML page is made.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "vexmor/matrix/profile_diff.h"
#include "vexmor/model/profile_model.h"

namespace vexmor::fuzz {
namespace {

using tool::ProfileChange;

constexpr std::string_view kSplit = "\n#~~ new profile ~~\n";

tool::ContactMatrix AnswersOf(std::string_view bytes, const std::string& name) {
    return tool::model::ModelOfBytes(bytes)->AnswersFor(name, {});
}

auto Shared(const tool::MatrixCell& cell) {
    return std::make_tuple(cell.kind == tool::CellKind::Empty, cell.office, cell.officeCountry, cell.local,
                           cell.tollFree, cell.raw);
}

// A change as a key that does not depend on its direction or its order.
using ChangeKey = std::tuple<int, std::size_t, std::vector<std::uint16_t>, std::string>;

ChangeKey KeyOf(const ProfileChange& change, bool turned) {
    std::vector<std::uint16_t> ids;
    for (const tool::ChangedCountry& country : change.countries) ids.push_back(country.id);
    std::sort(ids.begin(), ids.end());
    std::string sides;
    const auto add = [&](const std::string& text) { sides += std::to_string(text.size()) + ":" + text; };
    const tool::MatrixCell& first = turned ? change.after : change.before;
    const tool::MatrixCell& second = turned ? change.before : change.after;
    for (const tool::MatrixCell* cell : {&first, &second}) {
        add(cell->office);
        add(cell->raw);
        add(std::to_string(cell->officeCountry) + (cell->local ? "L" : "-") + (cell->tollFree ? "T" : "-"));
    }
    add(turned ? change.newText : change.oldText);
    add(turned ? change.oldText : change.newText);
    return {static_cast<int>(change.topic), change.column, ids, sides};
}

std::multiset<ChangeKey> KeysOf(const std::vector<ProfileChange>& changes, bool turned) {
    std::multiset<ChangeKey> keys;
    for (const ProfileChange& change : changes) keys.insert(KeyOf(change, turned));
    return keys;
}

void CheckContactChanges(const std::vector<ProfileChange>& changes) {
    std::set<std::pair<std::size_t, std::uint16_t>> seen;
    for (const ProfileChange& change : changes) {
        FUZZ_CHECK(!change.countries.empty(), "a change that reaches no country");
        if (change.topic != tool::ChangeTopic::Contact) {
            FUZZ_CHECK(change.oldText != change.newText, "a web site or tax change that changes nothing");
            continue;
        }
        bool prefixesDiffer = false;
        for (const tool::ChangedCountry& country : change.countries) {
            FUZZ_CHECK(seen.insert({change.column, country.id}).second, "country %u twice in contact %zu", country.id,
                       change.column);
            prefixesDiffer = prefixesDiffer || country.oldDialPrefix != country.newDialPrefix;
        }
        FUZZ_CHECK(prefixesDiffer || Shared(change.before) != Shared(change.after),
                   "a change of contact %zu whose two sides are the same", change.column);
    }
}

// Line breaks only; with color, ESC only where a color sequence starts.
void CheckTerminalSafe(const std::string& text, bool color) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') continue;
        if (color && byte == 0x1B) {
            FUZZ_CHECK(i + 1 < text.size() && text[i + 1] == '[', "ESC that starts no color at %zu", i);
            continue;
        }
        FUZZ_CHECK(byte >= 0x20 && byte != 0x7F, "control byte 0x%02X at %zu of the text diff", byte, i);
    }
}

}  // namespace
}  // namespace vexmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexmor::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find(kSplit);
    const std::string_view oldBytes = input.substr(0, split);
    const std::string_view newBytes = split == std::string_view::npos ? input : input.substr(split + kSplit.size());

    const vexmor::tool::ContactMatrix old = AnswersOf(oldBytes, "old.ini");
    const vexmor::tool::ContactMatrix now = AnswersOf(newBytes, "new.ini");
    FUZZ_CHECK(vexmor::tool::CompareMatrices(old, old).empty(), "a profile against itself changes something");

    const std::vector<ProfileChange> changes = vexmor::tool::CompareMatrices(old, now);
    const std::vector<ProfileChange> back = vexmor::tool::CompareMatrices(now, old);
    FUZZ_CHECK(KeysOf(changes, false) == KeysOf(back, true),
               "new against old is not old against new turned round (%zu changes, %zu back)", changes.size(),
               back.size());
    CheckContactChanges(changes);
    FUZZ_CHECK(split != std::string_view::npos || changes.empty(), "the same bytes twice differ");

    const vexmor::tool::ProfileDiff diff{"old.ini", "new.ini", changes};
    CheckTerminalSafe(vexmor::tool::RenderDiffText(diff, false), false);
    CheckTerminalSafe(vexmor::tool::RenderDiffText(diff, true), true);
    FUZZ_CHECK(!vexmor::tool::RenderDiffHtml(diff).empty(), "no HTML page");
    for (const ProfileChange& change : changes) {
        vexmor::tool::ChangedFields(change);
        for (const vexmor::tool::ChangedCountry& country : change.countries) vexmor::tool::AsDialled(change, country);
    }
    return 0;
}
