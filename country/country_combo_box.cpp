#include "country/country_combo_box.h"

#include <limits>
#include <string>

#include "base/failure_guard.h"
#include "country/country_name.h"
#include "country/country_table.h"

namespace vexmor {
namespace {

// Where the wanted country's item stands, once it has been added.
struct WantedItem {
    bool added = false;
    std::int32_t index = 0;
};

CountryId WantedCountry(std::uint32_t countryId) {
    const CountryId id = CountryIdOf(countryId);
    return id == 0 ? kDefaultCountryId : id;
}

void AddCountries(const HostComboBox& box, CountryId wanted, WantedItem& wantedItem) {
    std::string name;  // reused for every row
    for (std::int32_t i = 0; i < CountryCount(); ++i) {
        const CountryInfo* row = CountryAt(i);
        if (row == nullptr) continue;
        LoadCountryName(row->id, name);
        const std::int32_t index = box.AddString(name.c_str());
        if (index == HostComboBox::kAddFailed) continue;
        // A sorted box may file a later name before the wanted item, which
        // moves that item one place down.
        if (wantedItem.added && index >= 0 && index <= wantedItem.index &&
            wantedItem.index < std::numeric_limits<std::int32_t>::max()) {
            ++wantedItem.index;
        }
        box.SetItemData(index, row->id);
        if (row->id == wanted) wantedItem = {true, index};
    }
}

}  // namespace

std::int32_t FillWithCountries(const HostComboBox& box, std::uint32_t countryId, CallReason& reason) noexcept {
    reason = CallReason::Answered;
    if (box.IsNull()) return 1;
    box.SetRedraw(false);
    WantedItem wantedItem;
    reason = RunGuardedForReason([&] { AddCountries(box, WantedCountry(countryId), wantedItem); });
    const bool complete = reason == CallReason::Answered;
    if (complete && wantedItem.added) box.SetCurSel(wantedItem.index);
    box.SetRedraw(true);
    if (!complete) return 0;
    box.Invalidate();
    return 1;
}

}  // namespace vexmor
