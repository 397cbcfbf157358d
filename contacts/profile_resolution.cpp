#include "contacts/profile_resolution.h"

#include <array>

#include "contacts/office_source.h"
#include "contacts/profile_names.h"
#include "contacts/tax_information.h"
#include "contacts/web_site.h"
#include "profile/token_list.h"

namespace vexmor {
namespace {

// Each service's contact set in an answer, and its contact data in an office.
struct ServiceFields {
    ContactSet InternationalInfo::*set;
    ServiceRecord OfficeRecord::*service;
};
constexpr ServiceFields kServices[] = {
#define OFFICE_SERVICE(id, text, member) {&InternationalInfo::member, &OfficeRecord::member},
#include "contacts/office_keys.inc"
};

// A service's groups in the order they are merged, each with its Local flag.
struct GroupFields {
    ContactRecord ServiceRecord::*group;
    std::int32_t local;
};
constexpr GroupFields kGroups[] = {
#define OFFICE_GROUP(id, text, member, local) {&ServiceRecord::member, local},
#include "contacts/office_keys.inc"
};

// Merges each office it is handed into every requested country's answer.
class Resolution final : public OfficeVisitor {
public:
    explicit Resolution(std::span<const CountryInfo* const> countries)
        : countries_(countries), texts_(std::make_shared<TextStore>()), copies_(*texts_) {
        infos_.resize(countries.size());
        states_.assign(countries.size(), State::Open);
        unsettled_ = countries.size();
        open_ = countries.size();
        firstAnswer_.fill(kNone);
        nextAnswer_.assign(countries.size(), kNone);
        // Back to front, so that each country's chain runs in the order given.
        for (std::size_t i = countries.size(); i-- > 0;) {
            infos_[i].country = countries[i]->id;
            infos_[i].northAmerica = IsNorthAmerica(*countries[i]) ? 1 : 0;
            infos_[i].texts = texts_;
            const std::size_t index = countries[i]->id - kFirstCountryId;
            nextAnswer_[i] = firstAnswer_[index];
            firstAnswer_[index] = i;
        }
    }

    // An answer is settled once every entry of every service holds a local
    // contact, which no later office can replace: it takes no more offices,
    // and once every answer is settled the offices after are not read at all.
    // (The built-in office, last, changes nothing of a settled answer either.)
    // One whose entries are all filled takes no more foreign groups, which
    // fill only empty entries.
    bool WantsMore() const override { return unsettled_ != 0; }

    void Visit(const OfficeRecord& office) override {
        // The built-in office's texts are constants: no copies of them.
        copies_.Begin(office, &office == &kBuiltinOffice);
        if (infos_.size() == 1) {
            if (states_[0] == State::Settled) return;
            infos_[0].MergeOffice(*countries_[0], office, copies_);
            NoteState(0, true);
            return;
        }
        const CountryInfo* officeCountry = FindOfficeCountry(office);
        if (officeCountry == nullptr) return;
        // Each group's list is read once for all countries; each country's
        // sets still take the groups in the table's order.
        for (const ServiceFields& service : kServices) {
            const ServiceRecord& contacts = office.*service.service;
            for (const GroupFields& fields : kGroups) {
                const ContactRecord* group = &(contacts.*fields.group);
                const std::int32_t local = fields.local;
                // With every answer filled, no foreign group changes any: its list is not even read.
                if (local == 0 && open_ == 0) continue;
                const ListedCountries listed(group->countries.Text(), profile_names::kListSeparator);
                auto take = [&](std::size_t i) {
                    if (states_[i] == State::Settled || (local == 0 && states_[i] == State::Filled)) return;
                    (infos_[i].*service.set).TakeGroup(*officeCountry, office, *group, local, copies_);
                    NoteState(i, local != 0);
                };
                if (listed.HoldsEvery()) {
                    for (std::size_t i = 0; i < infos_.size(); ++i) take(i);
                    continue;
                }
                // Only the answers for the countries listed, not a test of every answer.
                listed.ForEachListed([&](CountryId id) {
                    for (std::size_t i = firstAnswer_[id - kFirstCountryId]; i != kNone; i = nextAnswer_[i]) take(i);
                });
            }
        }
    }

    std::vector<InternationalInfo>& Infos() { return infos_; }
    TextStore& Texts() { return *texts_; }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::span<const CountryInfo* const> countries_;
    // The answers for each country of the table, as a chain through nextAnswer_.
    std::array<std::size_t, kCountryCount> firstAnswer_{};
    std::vector<std::size_t> nextAnswer_;
    std::shared_ptr<TextStore> texts_;
    OfficeTextCopies copies_;
    std::vector<InternationalInfo> infos_;
    enum class State : char { Open, Filled, Settled };
    std::vector<State> states_;  // per answer
    std::size_t unsettled_ = 0;
    std::size_t open_ = 0;  // answers neither filled nor settled

    // After answer i took a group: only a local one can settle it.
    void NoteState(std::size_t i, bool local) {
        auto every = [&](bool (ContactSet::*test)() const) {
            for (const ServiceFields& service : kServices) {
                if (!((infos_[i].*service.set).*test)()) return false;
            }
            return true;
        };
        if (local && every(&ContactSet::IsSettled)) {
            if (states_[i] == State::Open) --open_;
            states_[i] = State::Settled;
            --unsettled_;
        } else if (states_[i] == State::Open && every(&ContactSet::IsFilled)) {
            states_[i] = State::Filled;
            --open_;
        }
    }
};

}  // namespace

std::vector<InternationalInfo> ResolveCountries(ProfileReader& reader, std::span<const CountryInfo* const> countries) {
    Resolution resolution(countries);
    VisitProfileOffices(reader, resolution);
    // Last, so that profile offices have the first claim on every entry.
    resolution.Visit(kBuiltinOffice);

    // The same reader, so that every answer comes from one version of the file.
    std::vector<CountryId> ids;
    ids.reserve(countries.size());
    for (const CountryInfo* country : countries) ids.push_back(country->id);
    std::vector<std::string_view> webSites;
    FindWebSites(reader, ids, resolution.Texts(), webSites);
    std::string tax;
    ReadTaxInformation(reader, tax);
    const std::string_view keptTax = resolution.Texts().Keep(tax);

    std::vector<InternationalInfo> infos = std::move(resolution.Infos());
    for (std::size_t i = 0; i < infos.size(); ++i) {
        infos[i].webSite = webSites[i];
        infos[i].taxInformation = keptTax;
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
