#include "contacts/profile_resolution.h"

#include "contacts/office_source.h"
#include "contacts/profile_names.h"
#include "contacts/web_site.h"
#include "profile/token_list.h"

namespace vexmor {
namespace {

struct GroupOf {
    ContactSet InternationalInfo::*set;
    ServiceSpec OfficeRecord::*service;
};
constexpr GroupOf kServices[] = {{&InternationalInfo::Registration, &OfficeRecord::Registration},
                                 {&InternationalInfo::InstantSales, &OfficeRecord::InstantSales}};

// Merges each office it is handed into every requested country's answer.
class Resolution final : public OfficeVisitor {
public:
    explicit Resolution(std::span<const CountryInfo* const> countries) : countries_(countries) {
        infos_.resize(countries.size());
        for (std::size_t i = 0; i < countries.size(); ++i) {
            infos_[i].Country = countries[i]->id;
            infos_[i].NorthAmerica = IsNorthAmerica(*countries[i]);
        }
    }

    void Visit(const OfficeRecord& office) override {
        if (infos_.size() == 1) {
            infos_[0].MergeOffice(*countries_[0], office);
            return;
        }
        const CountryInfo* officeCountry = FindOfficeCountry(office);
        if (officeCountry == nullptr) return;
        // Each group's list is read once for all countries; each country's
        // sets still take the Local group before the Foreign one.
        for (const GroupOf& service : kServices) {
            const ServiceSpec& spec = office.*service.service;
            for (const auto& [group, local] : {std::pair{&spec.LocalGroup, 1}, std::pair{&spec.ForeignGroup, 0}}) {
                const ListedCountries listed(group->Countries.Text(), profile_names::kListSeparator);
                if (!listed.HoldsAny()) continue;
                for (std::size_t i = 0; i < infos_.size(); ++i) {
                    if (!listed.Holds(countries_[i]->id)) continue;
                    (infos_[i].*service.set).TakeGroup(*countries_[i], *officeCountry, office, *group, local);
                }
            }
        }
    }

    std::vector<InternationalInfo>& Infos() { return infos_; }

private:
    std::span<const CountryInfo* const> countries_;
    std::vector<InternationalInfo> infos_;
};

}  // namespace

std::vector<InternationalInfo> ResolveCountries(ProfileReader& reader, std::span<const CountryInfo* const> countries) {
    Resolution resolution(countries);
    VisitProfileOffices(reader, resolution);
    // Last, so that profile offices have the first claim on every entry.
    resolution.Visit(BUILTIN_OFFICE);

    // The same reader, so that every answer comes from one version of the file.
    std::vector<InternationalInfo> infos = std::move(resolution.Infos());
    std::vector<CountryId> ids;
    ids.reserve(countries.size());
    for (const CountryInfo* country : countries) ids.push_back(country->id);
    std::vector<std::string> webSites;
    FindWebSites(reader, ids, webSites);
    std::string tax;
    ReadTaxInformation(reader, tax);
    for (std::size_t i = 0; i < infos.size(); ++i) {
        infos[i].WebSite = std::move(webSites[i]);
        infos[i].TaxInformation = tax;
    }
    return infos;
}

std::vector<const CountryInfo*> EveryCountry() {
    std::vector<const CountryInfo*> rows;
    rows.reserve(static_cast<std::size_t>(CountryCount()));
    for (std::int32_t i = 0; i < CountryCount(); ++i) rows.push_back(CountryAt(i));
    return rows;
}

}  // namespace vexmor
