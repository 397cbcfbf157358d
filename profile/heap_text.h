// Private NUL-terminated copies of texts on the heap, as office records keep
// profile values, and bounded copies into the fixed text fields of a record.
#ifndef VEXMOR_PROFILE_HEAP_TEXT_H
#define VEXMOR_PROFILE_HEAP_TEXT_H

#include <cstdint>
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

// Copies `source` into a field of `size` bytes: at most size - 1 bytes of it,
// then NUL bytes up to the field's end. `size` 0 or negative leaves the field
// untouched. The cut falls on a byte, whatever the code page.
void CopyBounded(char* field, const char* source, std::int32_t size);
// The same for a source of known length, which ends at its end or at a NUL.
void CopyBounded(char* field, std::string_view source, std::int32_t size);

}  // namespace vexmor

#endif
