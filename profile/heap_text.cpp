#include "profile/heap_text.h"

#include <cstring>
#include <new>

namespace vexmor {

char* AllocateHeapBlock(std::size_t size) {
    return new (std::nothrow) char[size];
}

char* CopyToHeap(std::string_view text) {
    if (text.empty()) return nullptr;
    char* block = AllocateHeapBlock(text.size() + 1);
    if (block == nullptr) return nullptr;
    std::memcpy(block, text.data(), text.size());
    block[text.size()] = '\0';
    return block;
}

void FreeHeapText(char* block) {
    delete[] block;
}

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
    const auto capacity = static_cast<std::size_t>(size);
    std::size_t length = 0;
    while (length < capacity - 1 && source[length] != '\0') ++length;
    std::memcpy(field, source, length);
    std::memset(field + length, 0, capacity - length);
}

}  // namespace vexmor
