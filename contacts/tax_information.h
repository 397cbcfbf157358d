// The profile's tax text, the one lookup that depends on no country. Short of
// a profile that kept changing under every read (ProfileKeptChanging, which
// it throws), it always leaves a text, empty when there is none.
#ifndef VEXMOR_CONTACTS_TAX_INFORMATION_H
#define VEXMOR_CONTACTS_TAX_INFORMATION_H

#include <string>

#include "base/call_reason.h"
#include "profile/profile_reader.h"

namespace vexmor {

// [SalesInformation] TaxRates, at most 259 bytes; empty when absent or after
// running out of memory. Answers why (the reader's FileReason; BadArgument for
// a null path, which is read as the empty one).
CallReason ReadTaxInformation(const char* profilePath, std::string& text);

// The same through a reader that the caller already holds, so that one
// operation reads one version of the file.
void ReadTaxInformation(ProfileReader& reader, std::string& text);

}  // namespace vexmor

#endif
