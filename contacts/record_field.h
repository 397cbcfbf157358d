// Bounded copies into the fixed text fields of the record a host hands in.
#ifndef VEXMOR_CONTACTS_RECORD_FIELD_H
#define VEXMOR_CONTACTS_RECORD_FIELD_H

#include <cstdint>
#include <string_view>

namespace vexmor {

// Copies `source` into a field of `size` bytes: at most size - 1 bytes of it,
// then NUL bytes up to the field's end. `size` 0 or negative leaves the field
// untouched. The cut falls on a byte, whatever the code page.
void CopyBounded(char* field, const char* source, std::int32_t size);
// The same for a source of known length, which ends at its end or at a NUL.
void CopyBounded(char* field, std::string_view source, std::int32_t size);

}  // namespace vexmor

#endif
