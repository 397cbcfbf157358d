// Copies of texts in a few large blocks, alive as long as the store: a
// resolution copies each office text that an entry takes once, however many
// countries take it, and the entries of every country point at that copy.
#ifndef VEXMOR_CONTACTS_TEXT_STORE_H
#define VEXMOR_CONTACTS_TEXT_STORE_H

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "contacts/office_record.h"

namespace vexmor {

class TextStore {
public:
    TextStore() = default;
    TextStore(const TextStore&) = delete;
    TextStore& operator=(const TextStore&) = delete;

    // A copy of `text` that lives as long as the store. Throws std::bad_alloc.
    std::string_view Keep(std::string_view text);

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    std::size_t room_ = 0;
};

// The texts of the office being merged, each copied into the store at its
// first use. The built-in office's texts are constants and are not copied.
class OfficeTextCopies {
public:
    explicit OfficeTextCopies(TextStore& store) : store_(store) {}

    // Starts the next office; `lasting` when its texts outlive every answer.
    void Begin(const OfficeRecord& office, bool lasting);

    // A text of the office begun, as an entry keeps it. Throws std::bad_alloc.
    std::string_view Take(const OfficeText& text);

private:
    // A text's place in the record, by its offset: every text of a record
    // has a slot of its own.
    static constexpr std::size_t kSlots = sizeof(OfficeRecord) / alignof(OfficeText) + 1;

    TextStore& store_;
    const OfficeRecord* office_ = nullptr;
    bool lasting_ = false;
    std::array<bool, kSlots> taken_{};
    std::array<std::string_view, kSlots> copies_{};
};

}  // namespace vexmor

#endif
