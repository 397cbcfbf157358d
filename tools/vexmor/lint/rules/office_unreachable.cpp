// office-unreachable: no country's answer names an office: for every country its groups list, other offices already
// give each contact it gives.
#include <unordered_set>

#include "profile/token_list.h"
#include "vexmor/lint/linter.h"
#include "vexmor/model/office_answers.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// How an answer's cell names its office in a message.
std::string OfficeOf(const MatrixCell& cell) {
    return cell.kind == CellKind::Builtin ? "the built-in office" : cell.office;
}

void Check(ProfileLinter& lint) {
    const model::ProfileModel& profile = lint.Model();
    const ContactMatrix& matrix = profile.Answers();
    // The row of each country, so that a group's few listed countries are
    // looked at rather than every row for each of its contacts.
    std::vector<const MatrixRow*> rowOf(static_cast<std::size_t>(kCountryCount), nullptr);
    for (const MatrixRow& row : matrix.rows) {
        const auto index = static_cast<std::size_t>(row.country - kFirstCountryId);
        if (row.country >= kFirstCountryId && index < rowOf.size()) rowOf[index] = &row;
    }
    std::vector<const MatrixRow*> listedRows;
    for (const model::Office& office : profile.Offices()) {
        if (office.IsRepeat() || office.country == nullptr) continue;
        bool gives = false;
        bool answered = false;
        // The other offices in the order met, for the message; the set keeps
        // the search for one met before from growing with the profile.
        std::vector<std::string> others;
        std::unordered_set<std::string> met;
        for (int group = 0; group < kOfficeGroupCount && !answered; ++group) {
            const ListedCountries listed(
                profile.ValueAsRead(office.read[static_cast<std::size_t>(GroupListSlot(group))]), kListSeparator);
            const std::vector<model::GivenContact> given = model::GivenContacts(profile, office, group);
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
            for (const model::GivenContact& contact : given) {
                for (const MatrixRow* row : listedRows) {
                    gives = true;
                    const MatrixCell& cell = row->cells[contact.column];
                    if (model::AnswerIsFrom(cell, profile, office, group, contact)) {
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
        if (!gives || answered) continue;
        lint.AtKey(*office.listing, Rule::OfficeUnreachable,
                   "office " + std::string(office.name) +
                       " is never answered: for every country its groups list, other offices already give each "
                       "contact it gives" +
                       (others.empty() ? std::string() : " (" + ListSome(others, kNamesShown) + ")") +
                       ", so no country gets one of its numbers or addresses");
    }
}

}  // namespace

extern const RuleDefinition kOfficeUnreachableRule{
    Documented(
        {.rule = Rule::OfficeUnreachable,
         .code = "office-unreachable",
         .severity = Severity::Warning,
         .summary = "No country's answer names an office: for every country its groups list, other offices already "
                    "give each contact it gives.",
         .help = "Remove the office, or list it in [Offices] above the offices that serve its countries.",
         .why = "For each contact the library takes the first office, in [Offices] order, whose Local group lists the "
                "country, else the first whose Foreign group does. An office whose every country already has each of "
                "its contacts from an earlier office (or from a Local group over its Foreign one) is never answered: "
                "its section is edited and reviewed, but no caller ever gets what it says.",
         .bad = "[Offices]\nBerlin=\nBackup=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n\n[OfficeBackup]\n"
                "Office=Backup GmbH\nCountry=1080\nRegistrationLocalCountries=1080\n"
                "RegistrationLocalPhoneNumber=030 5550 182\n",
         .good = "[Offices]\nBerlin=\nBackup=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                 "RegistrationLocalCountries=1080\nRegistrationLocalPhoneNumber=030 5550 181\n\n[OfficeBackup]\n"
                 "Office=Backup GmbH\nCountry=1080\nRegistrationLocalCountries=1014\n"
                 "RegistrationLocalPhoneNumber=030 5550 182\n"}),
    RuleScope::Answers, &Check};

}  // namespace vexmor::tool
