// The bytes of a profile file as our own reader holds them: read from
// the file straight into their final place, never filled with zeros first,
// so that reading a big file costs one copy, and the read, which a save that
// overlaps it makes the reader repeat, is as short as it can be.
#ifndef VEXMOR_PROFILE_READER_PROFILE_BYTES_H
#define VEXMOR_PROFILE_READER_PROFILE_BYTES_H

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace vexmor {

class ProfileBytes {
public:
    ProfileBytes() = default;
    explicit ProfileBytes(std::string_view text) : ProfileBytes(Uninitialized(text.size())) {
        if (!text.empty()) std::memcpy(data_.get(), text.data(), text.size());
    }
    // `size` bytes whose values are whatever the heap held. Throws std::bad_alloc.
    static ProfileBytes Uninitialized(std::size_t size) {
        ProfileBytes bytes;
        bytes.data_ = std::make_unique_for_overwrite<char[]>(size);
        bytes.size_ = bytes.capacity_ = size;
        return bytes;
    }

    char* Data() { return data_.get(); }
    const char* Data() const { return data_.get(); }
    std::size_t Size() const { return size_; }
    std::string_view View() const { return {data_.get(), size_}; }

    // Keeps the first `size` bytes; `size` is at most Size().
    void Truncate(std::size_t size) { size_ = size; }
    // Drops the first `count` bytes; `count` is at most Size().
    void DropFront(std::size_t count) {
        std::memmove(data_.get(), data_.get() + count, size_ - count);
        size_ -= count;
    }
    // Adds bytes at the end, making room by doubling. Throws std::bad_alloc
    // before anything changes.
    void Append(const char* bytes, std::size_t count) {
        if (size_ + count > capacity_) {
            const std::size_t capacity = size_ + count > 2 * capacity_ ? size_ + count : 2 * capacity_;
            auto grown = std::make_unique_for_overwrite<char[]>(capacity);
            if (size_ != 0) std::memcpy(grown.get(), data_.get(), size_);
            data_ = std::move(grown);
            capacity_ = capacity;
        }
        if (count != 0) std::memcpy(data_.get() + size_, bytes, count);
        size_ += count;
    }
    void Append(char byte) { Append(&byte, 1); }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace vexmor

#endif
