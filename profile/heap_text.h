// Private NUL-terminated copies of texts on the heap, as office records keep
// profile values.
#ifndef VEXMOR_PROFILE_HEAP_TEXT_H
#define VEXMOR_PROFILE_HEAP_TEXT_H

#include <cstddef>
#include <memory>
#include <string_view>

namespace vexmor {

// A new heap copy of `text` with its NUL, or null for the empty text and when
// memory runs out (nothing escapes). Release it with FreeHeapText.
char* CopyToHeap(std::string_view text);

// Allocates an uninitialised block of `size` bytes from the same allocator, or
// null when memory runs out.
char* AllocateHeapBlock(std::size_t size);

// Returns a block from CopyToHeap, AllocateHeapBlock or ReadKeyNames; null is
// ignored.
void FreeHeapText(char* block);

struct HeapTextDeleter {
    void operator()(char* block) const { FreeHeapText(block); }
};
// Owner of one heap block; null stands for "no text".
using HeapText = std::unique_ptr<char, HeapTextDeleter>;

}  // namespace vexmor

#endif
