#include "vexmor/lsp/office_facts.h"

#include "contacts/profile_names.h"
#include "country/country_table.h"
#include "profile/token_list.h"
#include "vexmor/model/office_answers.h"
#include "vexmor/model/record_fields.h"

namespace vexmor::tool::lsp {
namespace {

using namespace profile_names;

std::string GroupWords(int group) {
    const OfficeGroupInfo& info = kOfficeGroupsOfService[static_cast<std::size_t>(group % kGroupsPerService)];
    return "the " + std::string(OfficeWordText(kOfficeServices[group / kGroupsPerService])) + " service's " +
           std::string(OfficeWordText(info.word)) + " group";
}

std::string Dialled(int group) {
    return model::IsLocalGroup(group)
               ? "dialled as it stands"
               : "dialled from abroad: the caller's international access prefix and the office's calling code go "
                 "ahead of it";
}

}  // namespace

std::string KeyMeaning(const OfficeKeyInfo& key) {
    switch (key.kind) {
        case OfficeKeyKind::OfficeName:
            return "the office's name, which every contact it gives carries (at most " +
                   std::to_string(model::kOfficeNameBytes) + " bytes reach the record)";
        case OfficeKeyKind::Country:
            return "the office's country identifier, e.g. 1080; an office without one contributes nothing";
        case OfficeKeyKind::Tax: return "read, but consulted by nothing";
        case OfficeKeyKind::Countries:
            return "the countries " + GroupWords(key.group) +
                   " serves: identifiers separated by '|', 0 for every "
                   "country";
        case OfficeKeyKind::Number:
            return "the " + std::string(kOfficeContacts[static_cast<std::size_t>(key.item)].noun) + " that " +
                   GroupWords(key.group) + " gives, " + Dialled(key.group);
        case OfficeKeyKind::Free:
            return "1 when " + GroupWords(key.group) + "'s " +
                   std::string(kOfficeContacts[static_cast<std::size_t>(key.item)].noun) + " is toll-free, else 0";
        case OfficeKeyKind::Address:
            return "the postal address that " + GroupWords(key.group) +
                   " gives, lines separated by '|'; @Department@ is left for the host to fill";
    }
    return {};
}

std::vector<std::uint16_t> ListedCountryIds(std::string_view list) {
    std::vector<std::uint16_t> ids;
    const ListedCountries listed(list, kListSeparator);
    if (listed.HoldsEvery()) {
        for (std::int32_t i = 0; i < CountryCount(); ++i) ids.push_back(CountryAt(i)->id);
    } else {
        listed.ForEachListed([&](CountryId id) { ids.push_back(id); });
    }
    return ids;
}

}  // namespace vexmor::tool::lsp
