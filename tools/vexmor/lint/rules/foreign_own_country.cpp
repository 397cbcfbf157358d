// foreign-own-country: a Foreign group lists its office's own country, so callers there get its numbers from abroad,
// with an international prefix and calling code ahead.
#include <algorithm>

#include "vexmor/lint/linter.h"
#include "vexmor/model/office_answers.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool {
namespace {

using namespace lint;

// The group of `service` whose contacts are local.
int LocalGroupOfService(int service) {
    // Groups are numbered service by service, so this product is the first group of `service`, and
    // CheckOffice gets back from a group to its service by dividing by the same constant. The loop
    // below then walks up to the Local one.
    int group = service * kGroupsPerService;
    while (!model::IsLocalGroup(group)) ++group;
    // The walk has no bound of its own: it relies on each service having a Local group among its
    // kGroupsPerService. A service without one would send it on into the next service's groups.
    return group;
}

// Needs office.country to be set, which Check sees to. Each Foreign group that lists the office's
// own country and gives contacts yields exactly one finding, and who really answers callers there
// decides which of three messages it carries.
void CheckOffice(ProfileLinter& lint, const model::Office& office) {
    const model::ProfileModel& profile = lint.Model();
    const CountryId own = office.country->id;
    const std::string ownText = std::to_string(own);
    // The answers for callers in the office's own country. Rows start at kFirstCountryId, so an
    // identifier becomes an index by subtraction, which holds only for identifiers of the country
    // table.
    const MatrixRow& row = profile.Answers().rows[static_cast<std::size_t>(own - kFirstCountryId)];
    for (int group = 0; group < kOfficeGroupCount; ++group) {
        if (model::IsLocalGroup(group)) continue;
        const int listSlot = GroupListSlot(group);
        const std::string_view list = profile.ValueAsRead(office.read[static_cast<std::size_t>(listSlot)]);
        // Most lists never hold the text at all: no need to split them.
        if (list.find(ownText) == std::string_view::npos) continue;
        // The substring test above only rules lists out. Looking for 1080, it also lets 10801|1014
        // through, and only the comparison of whole entries here shows that the country is not
        // listed.
        const std::vector<std::string_view> tokens = TokenViews(list);
        const auto token = std::find(tokens.begin(), tokens.end(), ownText);
        if (token == tokens.end()) continue;
        const std::vector<model::GivenContact> given = model::GivenContacts(profile, office, group);
        if (given.empty()) continue;  // a group without contacts has its own finding

        std::vector<std::string> numbersAbroad;
        bool addressAbroad = false;
        std::string dialled;
        // Listing the country is not enough to be its answer. This loop sorts the contacts that
        // callers there really get from this group into numbers and addresses, and a contact that
        // another group or office answers counts as neither.
        for (const model::GivenContact& contact : given) {
            const MatrixCell& cell = row.cells[contact.column];
            if (!model::AnswerIsFrom(cell, profile, office, group, contact)) continue;
            if (contact.address) {
                addressAbroad = true;
            } else {
                numbersAbroad.push_back(KeyName(contact.slot));
                // Overwritten by each number, so the message shows one prefix, the last number's,
                // for all of them.
                dialled = std::string(TrimProfileBlanks(cell.dialPrefix));
            }
        }
        const std::string lists = KeyName(listSlot) + " lists " + CountryLabel(own) + ", the office's own country";
        // The entry is a view into the list's own text, so the finding can mark just that country
        // and not the whole value.
        const ProfileTextRange at = lint.RangeOf(*token);
        // The mend: the service's Local group of this office, with the country in its list.
        const int localGroup = LocalGroupOfService(group / kGroupsPerService);
        const std::string localList = KeyName(GroupListSlot(localGroup));
        const std::vector<std::string_view> localTokens =
            TokenViews(profile.ValueAsRead(office.read[static_cast<std::size_t>(GroupListSlot(localGroup))]));
        // Decides the wording of the advice: a Local group that already lists the country needs
        // only the contact, otherwise its list needs the country too.
        const bool localLists = std::find(localTokens.begin(), localTokens.end(), ownText) != localTokens.end();
        // With 1080 in the Local list this reads "give ... (which lists 1080) those numbers",
        // without it "list 1080 in ..., with those numbers". Both callers pass only the contact
        // part, so `what` must fit either sentence.
        const auto mend = [&](const std::string& what) {
            return localLists ? "give " + GroupName(localGroup) + " (which lists " + ownText + ") " + what
                              : "list " + ownText + " in " + localList + ", with " + what;
        };
        // Numbers go first, since one number dialled from abroad outweighs any address. This
        // branch alone keeps the rule's Warning; the other two pass Severity::Note.
        if (!numbersAbroad.empty()) {
            lint.AddAt(at, Rule::ForeignOwnCountry,
                       lists + ": callers there get " + ListSome(numbersAbroad, kNamesShown) +
                           " from abroad, dialled with " + Shown(dialled) +
                           " ahead, though the office is local to "
                           "them; " +
                           mend("those numbers as dialled within " + CountryName(own)));
        } else if (addressAbroad) {
            lint.AddAt(at, Rule::ForeignOwnCountry, Severity::Note,
                       lists + ": callers there get the address meant for callers abroad; " +
                           mend("the address meant for them"));
        } else {
            // Reached when both collections stayed empty although the group does give contacts, so
            // dropping the country from the list takes nothing from callers there.
            lint.AddAt(at, Rule::ForeignOwnCountry, Severity::Note,
                       lists +
                           ", where other groups answer every contact it gives (a Local group wins over a Foreign "
                           "one): the entry changes nothing; remove it");
        }
    }
}

void Check(ProfileLinter& lint) {
    for (const model::Office& office : lint.Model().Offices()) {
        // A repeated listing would report the same section twice, and CheckOffice dereferences the
        // country at once.
        if (!office.IsRepeat() && office.country != nullptr) CheckOffice(lint, office);
    }
}

}  // namespace

// extern gives this const object external linkage, which a const at namespace scope lacks by
// default. In the bad sample no Local group exists, so callers in 1080 get the Foreign number and
// the finding is a warning; in the good one 1080 is gone from the list and CheckOffice stops at
// the substring test.
extern const RuleDefinition kForeignOwnCountryRule{
    Documented(
        {.rule = Rule::ForeignOwnCountry,
         .code = "foreign-own-country",
         .severity = Severity::Warning,
         .summary = "A Foreign group lists its office's own country, so callers there get its numbers from abroad, "
                    "with an international prefix and calling code ahead.",
         .help =
             "List the country in the service's Local group, with numbers dialled within the country, and remove it "
             "from the Foreign group.",
         .why = "The library dials a Foreign group's number with the caller's international access prefix and the "
                "office country's calling code ahead, also for a caller in the office's own country, though the "
                "office is local to them. Where Local groups answer every contact there, the entry changes nothing "
                "and the finding is a note. A list of 0 is no finding.",
         .bad = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                "RegistrationForeignCountries=1080|1014\nRegistrationForeignPhoneNumber=30 5550 183\n",
         .good = "[Offices]\nBerlin=\n\n[OfficeBerlin]\nOffice=Example GmbH\nCountry=1080\n"
                 "RegistrationForeignCountries=1014\nRegistrationForeignPhoneNumber=30 5550 183\n"}),
    RuleScope::Answers, RuleReach::Profile, &Check};

}  // namespace vexmor::tool
