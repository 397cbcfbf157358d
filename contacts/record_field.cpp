#include "contacts/record_field.h"

#include <cstddef>
#include <cstring>

namespace vexmor {

void CopyBounded(char* field, std::string_view source, std::int32_t size) {
    if (size <= 0) return;
    const auto capacity = static_cast<std::size_t>(size);
    const std::size_t limit = capacity - 1 < source.size() ? capacity - 1 : source.size();
    // The text ends at a NUL byte, as a C string would.
    const void* nul = limit != 0 ? std::memchr(source.data(), '\0', limit) : nullptr;
    const std::size_t length =
        nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - source.data()) : limit;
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
