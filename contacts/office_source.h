// The offices that a profile's [Offices] section lists, read one at a time in
// file order, each through one whole-section read of the profile layer
// (ProfileReader::ReadKeys): on Windows a keyed read per key of
// contacts/office_keys.inc, where our own reader serves one walk over the
// office's section of the parsed file.
#ifndef VEXMOR_CONTACTS_OFFICE_SOURCE_H
#define VEXMOR_CONTACTS_OFFICE_SOURCE_H

#include "contacts/office_record.h"
#include "profile/profile_reader.h"

namespace vexmor {

class OfficeVisitor {
public:
    virtual void Visit(const OfficeRecord& office) = 0;
    // Asked before each office is read: false when no later office can
    // change the answers, so that the rest is not read at all.
    virtual bool WantsMore() const { return true; }

protected:
    ~OfficeVisitor() = default;
};

// Reads each listed office and hands it to `visitor`; the office's texts are
// valid until `visitor` returns. An office that cannot be read is handed over
// empty (it merges to nothing); a list that memory runs out for gives no
// office at all. A file that kept changing throws ProfileKeptChanging, and
// what `visitor` throws passes on to the caller.
void VisitProfileOffices(ProfileReader& reader, OfficeVisitor& visitor);

}  // namespace vexmor

#endif
