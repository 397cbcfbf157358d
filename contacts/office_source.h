// The offices that a profile's [Offices] section lists, read one at a time in
// file order. How an office is read is the platform's: on Windows each office
// is 43 requests to the system's profile functions, copied into the record;
// where our own reader serves, one walk over the office's section of the
// parsed file, the record's texts pointing into it.
#ifndef VEXMOR_CONTACTS_OFFICE_SOURCE_H
#define VEXMOR_CONTACTS_OFFICE_SOURCE_H

#include "contacts/office_record.h"
#include "profile/profile_reader.h"

namespace vexmor {

class OfficeVisitor {
public:
    virtual void Visit(const OfficeRecord& office) = 0;

protected:
    ~OfficeVisitor() = default;
};

// Reads each listed office, hands it to `visitor` and releases it before the
// next. An office that cannot be read is handed over empty (it merges to
// nothing); a list that memory runs out for gives no office at all. A file
// that kept changing throws ProfileKeptChanging, and what `visitor` throws
// passes on to the caller, with the office released.
void VisitProfileOffices(ProfileReader& reader, OfficeVisitor& visitor);

}  // namespace vexmor

#endif
