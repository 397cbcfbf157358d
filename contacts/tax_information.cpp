#include "contacts/tax_information.h"

#include "base/failure_guard.h"
#include "contacts/profile_names.h"

namespace vexmor {

using namespace profile_names;

CallReason ReadTaxInformation(const char* profilePath, std::string& text) {
    text.clear();
    ProfileReader reader;
    const bool read = AbsorbOutOfMemory([&] {
        reader.SetPath(profilePath);
        ReadTaxInformation(reader, text);
    });
    if (!read) text.clear();
    if (profilePath == nullptr) return CallReason::BadArgument;
    return read ? reader.FileReason() : CallReason::OutOfMemory;
}

void ReadTaxInformation(ProfileReader& reader, std::string& text) {
    text.clear();
    const bool read = AbsorbOutOfMemory([&] { text = reader.ReadString(kSalesSection, kTaxRatesKey, ""); });
    if (!read) text.clear();
}

}  // namespace vexmor
