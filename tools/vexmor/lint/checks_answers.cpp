// What the library answers under the profile: the contacts that countries end
// up without, because the built-in office's own entry is empty; offices that
// no answer names; and Foreign groups that serve the office's own country.
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "profile/token_list.h"
#include "vexmor/lint/linter.h"
#include "vexmor/model/office_answers.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {

namespace lint {

std::vector<Finding> EmptyContacts(const ContactMatrix& matrix) {
    std::vector<Finding> findings;
    for (std::size_t column = 0; column < kContactCount; ++column) {
        std::vector<std::string> names;
        std::vector<std::uint16_t> countries;
        for (const MatrixRow& row : matrix.rows) {
            if (row.cells[column].kind != CellKind::Empty) continue;
            names.push_back(row.name);
            countries.push_back(row.country);
        }
        if (names.empty()) continue;
        const std::string contact = kContactColumns[column];
        const bool address = IsAddressColumn(column);
        const std::string counted =
            names.size() == matrix.rows.size()
                ? "all " + std::to_string(names.size()) + " countries"
                : std::to_string(names.size()) + " of " + std::to_string(matrix.rows.size()) + " countries";
        findings.push_back(RuleFinding(address ? Rule::EmptyAddress : Rule::EmptyNumber, 0,
                                       contact + ": " + counted + " end with an empty " +
                                           (address ? "address" : "number") + " (" + ListSome(names, kNamesShown) +
                                           "): no office of the profile gives one for them, and the built-in "
                                           "office's own entry is empty"));
        findings.back().countries = std::move(countries);
    }
    return findings;
}

namespace {

using model::AnswerIsFrom;
using model::GivenContact;
using model::GivenContacts;
using model::IsLocalGroup;

// The group of `service` whose contacts are local.
int LocalGroupOfService(int service) {
    int group = service * kGroupsPerService;
    while (!IsLocalGroup(group)) ++group;
    return group;
}

// How an answer's cell names its office in a message.
std::string OfficeOf(const MatrixCell& cell) {
    return cell.kind == CellKind::Builtin ? "the built-in office" : cell.office;
}

}  // namespace

void ProfileLinter::CheckOfficesAnswered() {
    const ContactMatrix& matrix = model_.Answers();
    // The row of each country, so that a group's few listed countries are
    // looked at rather than every row for each of its contacts.
    std::vector<const MatrixRow*> rowOf(static_cast<std::size_t>(kCountryCount), nullptr);
    for (const MatrixRow& row : matrix.rows) {
        const auto index = static_cast<std::size_t>(row.country - kFirstCountryId);
        if (row.country >= kFirstCountryId && index < rowOf.size()) rowOf[index] = &row;
    }
    std::vector<const MatrixRow*> listedRows;
    for (const model::Office& office : model_.Offices()) {
        if (office.IsRepeat() || office.country == nullptr) continue;
        bool gives = false;
        bool answered = false;
        // The other offices in the order met, for the message; the set keeps
        // the search for one met before from growing with the profile.
        std::vector<std::string> others;
        std::unordered_set<std::string> met;
        for (int group = 0; group < kOfficeGroupCount && !answered; ++group) {
            const ListedCountries listed(
                model_.ValueAsRead(office.read[static_cast<std::size_t>(GroupListSlot(group))]), kListSeparator);
            const std::vector<GivenContact> given = GivenContacts(model_, office, group);
            if (given.empty()) continue;
            listedRows.clear();
            if (listed.HoldsEvery()) {
                for (const MatrixRow& row : matrix.rows) listedRows.push_back(&row);
            } else {
                listed.ForEachListed([&](CountryId id) {
                    if (const MatrixRow* row = rowOf[static_cast<std::size_t>(id - kFirstCountryId)]) {
                        listedRows.push_back(row);
                    }
                });
            }
            for (const GivenContact& contact : given) {
                for (const MatrixRow* listedRow : listedRows) {
                    const MatrixRow& row = *listedRow;
                    gives = true;
                    const MatrixCell& cell = row.cells[contact.column];
                    if (AnswerIsFrom(cell, model_, office, group, contact)) {
                        answered = true;
                        break;
                    }
                    if (cell.kind == CellKind::Empty) continue;
                    std::string other = OfficeOf(cell);
                    if (met.insert(other).second) others.push_back(std::move(other));
                }
                if (answered) break;
            }
        }
        if (gives && !answered) {
            AtKey(*office.listing, Rule::OfficeUnreachable,
                  "office " + std::string(office.name) +
                      " is never answered: for every country its groups list, other offices already give each "
                      "contact it gives" +
                      (others.empty() ? std::string() : " (" + ListSome(others, kNamesShown) + ")") +
                      ", so no country gets one of its numbers or addresses");
        }
        CheckOwnCountryAbroad(office);
    }
}

void ProfileLinter::CheckOwnCountryAbroad(const model::Office& office) {
    const CountryId own = office.country->id;
    const std::string ownText = std::to_string(own);
    const MatrixRow& row = model_.Answers().rows[static_cast<std::size_t>(own - kFirstCountryId)];
    for (int group = 0; group < kOfficeGroupCount; ++group) {
        if (IsLocalGroup(group)) continue;
        const int listSlot = GroupListSlot(group);
        const ProfileEntry* list = office.read[static_cast<std::size_t>(listSlot)];
        const std::vector<std::string_view> tokens = TokenViews(CutLikeReadString(Value(list)));
        const auto token = std::find(tokens.begin(), tokens.end(), ownText);
        if (token == tokens.end()) continue;
        const std::vector<GivenContact> given = GivenContacts(model_, office, group);
        if (given.empty()) continue;  // a group without contacts has its own finding

        std::vector<std::string> numbersAbroad;
        bool addressAbroad = false;
        std::string dialled;
        for (const GivenContact& contact : given) {
            const MatrixCell& cell = row.cells[contact.column];
            if (!AnswerIsFrom(cell, model_, office, group, contact)) continue;
            if (contact.address) {
                addressAbroad = true;
            } else {
                numbersAbroad.push_back(KeyName(contact.slot));
                dialled = std::string(TrimProfileBlanks(cell.dialPrefix));
            }
        }
        const std::string listName = KeyName(listSlot);
        const std::string lists = listName + " lists " + CountryLabel(own) + ", the office's own country";
        const ProfileTextRange at = RangeOf(*token);
        // The mend: the service's Local group of this office, with the country in its list.
        const int localGroup = LocalGroupOfService(group / kGroupsPerService);
        const std::string localList = KeyName(GroupListSlot(localGroup));
        const std::vector<std::string_view> localTokens =
            TokenViews(CutLikeReadString(Value(office.read[static_cast<std::size_t>(GroupListSlot(localGroup))])));
        const bool localLists = std::find(localTokens.begin(), localTokens.end(), ownText) != localTokens.end();
        const auto mend = [&](const std::string& what) {
            return localLists ? "give " + GroupName(localGroup) + " (which lists " + ownText + ") " + what
                              : "list " + ownText + " in " + localList + ", with " + what;
        };
        if (!numbersAbroad.empty()) {
            AddAt(at, Rule::ForeignOwnCountry,
                  lists + ": callers there get " + ListSome(numbersAbroad, kNamesShown) +
                      " from abroad, dialled with " + Shown(dialled) + " ahead, though the office is local to them; " +
                      mend("those numbers as dialled within " + CountryName(own)));
        } else if (addressAbroad) {
            AddAt(at, Rule::ForeignOwnCountry, Severity::Note,
                  lists + ": callers there get the address meant for callers abroad; " +
                      mend("the address meant for them"));
        } else {
            AddAt(at, Rule::ForeignOwnCountry, Severity::Note,
                  lists +
                      ", where other groups answer every contact it gives (a Local group wins over a Foreign "
                      "one): the entry changes nothing; remove it");
        }
    }
}

}  // namespace lint

std::vector<Finding> LintResolvedContacts(const model::ProfileModel& model) {
    return lint::EmptyContacts(model.Answers());
}

}  // namespace vexmor::tool
