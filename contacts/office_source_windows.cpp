// Offices through the system's profile functions: the key names of [Offices],
// then each office's 43 keys read one by one into copies of its own.
#include <cstring>

#include "contacts/office_source.h"
#include "contacts/profile_names.h"

namespace vexmor {

void VisitProfileOffices(ProfileReader& reader, OfficeVisitor& visitor) {
    OfficeScope office;
    const HeapText names = reader.ReadKeyNames(profile_names::kOfficesSection);
    if (!names) return;
    for (const char* name = names.get(); *name != '\0'; name += std::strlen(name) + 1) {
        // A failed read leaves the record empty, and it merges to nothing.
        office.Record().Read(name, reader);
        visitor.Visit(office.Record());
        office.Record().Clear();
    }
}

}  // namespace vexmor
