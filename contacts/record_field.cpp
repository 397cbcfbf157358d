#include "contacts/record_field.h"

#include <cstddef>
#include <cstring>

namespace vexmor {

void CopyBounded(char* field, std::string_view source, std::int32_t size) {
    if (size <= 0) return;
    const auto capacity = static_cast<std::size_t>(size);
    std::size_t length = 0;
    while (length < capacity - 1 && length < source.size() && source[length] != '\0') ++length;
    // An empty view may have no storage at all.
    if (length != 0) std::memcpy(field, source.data(), length);
    std::memset(field + length, 0, capacity - length);
}

void CopyBounded(char* field, const char* source, std::int32_t size) {
    if (size <= 0) return;
    // No further than the field takes: the source need not be terminated sooner.
    std::size_t length = 0;
    while (length + 1 < static_cast<std::size_t>(size) && source[length] != '\0') ++length;
    CopyBounded(field, std::string_view(source, length), size);
}

}  // namespace vexmor
