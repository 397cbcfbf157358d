// office-unreachable: no country's answer names an office: for every country its groups list, other offices already
// give each contact it gives.
#include <array>
#include <unordered_map>

#include "profile/token_list.h"
#include "vexmor/lint/linter.h"
#include "vexmor/model/office_answers.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// How an answer's cell names its office in a message.
std::string OfficeOf(const MatrixCell& cell) {
    // The text also serves as the key when offices are numbered below, so all built-in answers
    // share one number.
    return cell.kind == CellKind::Builtin ? "the built-in office" : cell.office;
}

// Each answer's office as a small number, so that the offices met while
// looking at a group's countries are told apart without a string each.
class OfficeNumbers {
public:
    // Numbers the offices from 0 in the order they first appear, row by row, and keeps one number
    // for each cell of the matrix. Empty cells are skipped and keep kNone.
    explicit OfficeNumbers(const ContactMatrix& matrix) {
        for (const MatrixRow& row : matrix.rows) {
            auto& numbers = byRow_.emplace_back();
            for (std::size_t column = 0; column < kContactCount; ++column) {
                const MatrixCell& cell = row.cells[column];
                if (cell.kind == CellKind::Empty) continue;
                // The number offered is the current size of names_, and it is taken only if the
                // office is new. The first office gets 0, the next new one 1, and a repeat gets
                // its old number back. Each number is thus also the office's index in names_,
                // which Name relies on.
                const auto [found, added] = ids_.try_emplace(OfficeOf(cell), static_cast<int>(names_.size()));
                if (added) names_.push_back(found->first);
                numbers[column] = found->second;
            }
        }
    }
    // Gives kNone for an empty cell, so a caller has to test for a negative number before using it
    // as an index.
    int Of(std::size_t row, std::size_t column) const { return byRow_[row][column]; }
    // The number of the office an answer names `name`, or kNone.
    int Find(std::string_view name) const {
        // The map is keyed by std::string, so the lookup needs a string of its own. Check does it
        // once for each office rather than once for each cell. The comparison is exact, letter
        // case included.
        const auto found = ids_.find(std::string(name));
        return found == ids_.end() ? kNone : found->second;
    }
    const std::string& Name(int id) const { return names_[static_cast<std::size_t>(id)]; }
    std::size_t Count() const { return names_.size(); }

private:
    static constexpr int kNone = -1;
    // A plain std::array would be filled with zeros by emplace_back, and 0 is a real office
    // number; the constructor fills it with kNone instead.
    struct Row : std::array<int, kContactCount> {
        Row() { fill(kNone); }
    };
    std::vector<Row> byRow_;
    std::vector<std::string> names_;
    std::unordered_map<std::string, int> ids_;
};

// For each office, goes through its groups and compares each contact it gives with the answers of
// the countries that group lists. One answer that comes from the office clears it and ends the
// search. Otherwise the offices found in its place are gathered for the message.
void Check(ProfileLinter& lint) {
    const model::ProfileModel& profile = lint.Model();
    const ContactMatrix& matrix = profile.Answers();
    const OfficeNumbers numbers(matrix);
    // The row of each country, so that a group's few listed countries are
    // looked at rather than every row for each of its contacts.
    std::vector<int> rowOf(static_cast<std::size_t>(kCountryCount), -1);
    for (std::size_t row = 0; row < matrix.rows.size(); ++row) {
        // A country below kFirstCountryId turns into a huge index here, so the index is used only
        // once both bounds are tested on the next line.
        const auto index = static_cast<std::size_t>(matrix.rows[row].country - kFirstCountryId);
        if (matrix.rows[row].country >= kFirstCountryId && index < rowOf.size()) rowOf[index] = static_cast<int>(row);
    }
    std::vector<std::size_t> listedRows;
    // One flag for each office number, shared by all rounds of the loop below. Every round must
    // find it all false, and clears its own marks before it ends.
    std::vector<bool> met(numbers.Count(), false);
    for (const model::Office& office : profile.Offices()) {
        // An office listed again is left to the repeated-office rule, and one without a country is
        // not judged.
        if (office.IsRepeat() || office.country == nullptr) continue;
        // Becomes true once a contact meets a country that has a row. An office that gives
        // nothing, or lists no such country, stays false and is not reported, for no other office
        // has taken its place.
        bool gives = false;
        bool answered = false;
        // The other offices in the order met, for the message.
        std::vector<int> others;
        // An answer from the office names it: a cheap test before the whole one.
        const int own = numbers.Find(model::OfficeRecordName(profile, office));
        for (int group = 0; group < kOfficeGroupCount && !answered; ++group) {
            const ListedCountries listed(
                profile.ValueAsRead(office.read[static_cast<std::size_t>(GroupListSlot(group))]), kListSeparator);
            const std::vector<model::GivenContact> given = model::GivenContacts(profile, office, group);
            // The group's country list does not matter when the group has no contact to give.
            if (given.empty()) continue;
            listedRows.clear();
            if (listed.HoldsEvery()) {
                for (std::size_t row = 0; row < matrix.rows.size(); ++row) listedRows.push_back(row);
            } else {
                listed.ForEachListed([&](CountryId id) {
                    // rowOf is indexed without a test, which relies on ForEachListed handing out
                    // only ids in the range rowOf covers. A listed country without a row in the
                    // matrix has -1 and is passed over.
                    if (const int row = rowOf[static_cast<std::size_t>(id - kFirstCountryId)]; row >= 0) {
                        listedRows.push_back(static_cast<std::size_t>(row));
                    }
                });
            }
            for (const model::GivenContact& contact : given) {
                for (const std::size_t row : listedRows) {
                    gives = true;
                    const int other = numbers.Of(row, contact.column);
                    // Both numbers are -1 when the cell is empty and the office's name is in no
                    // answer, so `own >= 0` keeps the two from passing as a match. An equal name
                    // is not enough either: AnswerIsFrom also takes the group and the contact into
                    // account.
                    if (other == own && own >= 0 &&
                        model::AnswerIsFrom(matrix.rows[row].cells[contact.column], profile, office, group, contact)) {
                        answered = true;
                        break;
                    }
                    // An empty cell has no office to name, and an office already met is not listed
                    // twice.
                    if (other < 0 || met[static_cast<std::size_t>(other)]) continue;
                    met[static_cast<std::size_t>(other)] = true;
                    others.push_back(other);
                }
                // Leaves the contacts; the test of `answered` in the loop over the groups then
                // ends that one as well.
                if (answered) break;
            }
        }
        // Takes back only the marks this office set, which `others` lists in full. It has to come
        // before the `continue` below, or the marks would stay and hide those offices from later
        // messages.
        for (const int other : others) met[static_cast<std::size_t>(other)] = false;
        if (!gives || answered) continue;
        std::vector<std::string> names;
        for (const int other : others) names.push_back(numbers.Name(other));
        // The finding goes on the office's line in [Offices], since its place in that list helps
        // decide who answers.
        lint.AtKey(*office.listing, Rule::OfficeUnreachable,
                   "office " + std::string(office.name) +
                       " is never answered: for every country its groups list, other offices already give each "
                       "contact it gives" +
                       (names.empty() ? std::string() : " (" + ListSome(names, kNamesShown) + ")") +
                       ", so no country gets one of its numbers or addresses");
    }
}

}  // namespace

extern const RuleDefinition kOfficeUnreachableRule{
    // In the bad example both offices list 1080 in their Local group and give a phone number, and
    // Berlin stands first, so Backup answers nothing. In the good one Backup lists 1014 instead,
    // which Berlin does not, and so has a country to answer.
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
    RuleScope::Answers, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
