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

}  // namespace vexmor
