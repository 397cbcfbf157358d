// The sections the library walks key by key ([Offices], [WebSites]), and the
// country lists their values hold.
#include "vexmor/lint/linter.h"

#include "profile/reader/profile_rules.h"

namespace vexmor::tool::lint {

void ProfileLinter::CheckWalk(const model::ListWalk& walk, const ListWording& wording) {
    for (const ProfileEntry* entry : walk.withoutEquals) {
        const std::string_view name = Name(*entry);
        if (IsBrokenHeader(*entry)) continue;
        LacksEquals(*entry, name,
                    wording.section + " does not list it, so " + wording.keyMeaning + "; write " + std::string(name) +
                        "=" + CommentHint(name));
    }
    if (walk.end == nullptr) return;
    std::vector<std::string> names;
    for (const ProfileEntry* entry : walk.beyondEnd) names.emplace_back(Name(*entry));
    // An error where it loses the keys after it; else the rule's warning.
    if (names.empty()) {
        AtKey(*walk.end, Rule::EmptyKeyName, "a line with no name before '=' names nothing");
    } else {
        AddAt(KeyRange(*walk.end), Rule::EmptyKeyName, Severity::Error,
              std::string("a line with no name before '=' ends the list of ") + wording.section + ": " +
                  Plural(names.size(), "key") + " after it " + (names.size() == 1 ? "is" : "are") + " never read (" +
                  ListSome(names, kNamesShown) + ")");
    }
}

void ProfileLinter::CheckCountryList(const ProfileEntry& entry, const std::string& label, std::string_view value) {
    const std::string asRead = ValueAsRead(value);
    const std::vector<std::string> tokens = Tokens(asRead);
    if (value.size() > kValueBytes) {
        const std::vector<std::string> whole = Tokens(std::string(value));
        std::vector<std::string> lost;
        // The last entry read may be the front part of a longer one.
        std::size_t kept = tokens.size();
        if (kept > 0 && kept <= whole.size() && tokens[kept - 1] != whole[kept - 1]) --kept;
        for (std::size_t i = kept; i < whole.size(); ++i) lost.push_back(whole[i]);
        AtValue(entry, Rule::ValueCut,
                label + " is " + std::to_string(value.size()) + " bytes long: only its first " +
                    std::to_string(kValueBytes) + " are read" +
                    (lost.empty() ? std::string() : ", which loses " + ListSome(lost, kNamesShown)));
    }
    const std::string_view read = CutLikeReadString(value);
    // Where each token stands, when the views split as the library does.
    const std::vector<std::string_view> views = TokenViews(read);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token == "0" || IsCountryToken(token)) continue;
        const bool placed = views.size() == tokens.size() && views[i] == token;
        AddAt(placed ? RangeOf(views[i]) : ValueRange(entry), Rule::UnknownCountryEntry,
              label + ": " + TokenProblem(token));
        // 01080 is 1080 written with a zero in front: the one mend that
        // surely means the country. Not for an entry the cut may end early.
        const std::string unpadded = token.substr(std::min(token.find_first_not_of('0'), token.size()));
        const bool cutShort = value.size() > read.size() && i + 1 == tokens.size();
        if (unpadded.size() < token.size() && IsCountryToken(unpadded) && placed && !cutShort) {
            Fix(ProfileTextRange{OffsetOf(views[i]), static_cast<std::uint32_t>(views[i].size())}, unpadded);
        }
    }
}

}  // namespace vexmor::tool::lint
