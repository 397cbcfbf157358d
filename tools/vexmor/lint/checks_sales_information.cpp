// Checks of the sales information: the tax text.
#include "vexmor/lint/linter.h"

#include "vexmor/text/edit_distance.h"

namespace vexmor::tool::lint {

void ProfileLinter::CheckSalesInformation() {
    const ProfileSection* section = model_.SalesSection();
    if (section == nullptr) return;
    for (const ProfileEntry& entry : image_.Entries(*section)) {
        const std::string_view name = Name(entry);
        if (IsComment(name) || IsBrokenHeader(entry)) continue;
        if (!SameName(name, kTaxRatesKey)) {
            const bool near = EditDistance(Lower(name), Lower(kTaxRatesKey)) <= 2;
            AtKey(entry, Rule::UnknownKey,
                  std::string(name) + " is never read: " + Bracketed(kSalesSection) + " has one key, " + kTaxRatesKey +
                      (near ? " (did you mean it?)" : "") + CommentHint(name));
            if (near && CommentHint(name).empty() && image_.FindEntry(*section, kTaxRatesKey) == nullptr)
                Fix(entry.name, kTaxRatesKey);
            continue;
        }
        if (RepeatsKey(*section, entry, kTaxRatesKey) ||
            LacksEquals(entry, kTaxRatesKey, "the tax text reads as empty"))
            continue;
        const std::size_t length = Value(&entry).size();
        if (length > kValueBytes) {
            AtValue(entry, Rule::TaxCut,
                    "the tax text is " + std::to_string(length) +
                        " bytes long: GetTaxInformation hands out its first " + std::to_string(kValueBytes) +
                        ", the record's TaxInformation its first " + std::to_string(kTaxBytes));
        } else if (length > kTaxBytes) {
            AtValue(entry, Rule::TaxCut,
                    "the tax text is " + std::to_string(length) +
                        " bytes long: GetTaxInformation hands it out whole, the record's "
                        "TaxInformation keeps its first " +
                        std::to_string(kTaxBytes));
        }
    }
}

}  // namespace vexmor::tool::lint
