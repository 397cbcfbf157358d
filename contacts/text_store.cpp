#include "contacts/text_store.h"

#include <cstdint>
#include <cstring>

namespace vexmor {
namespace {

constexpr std::size_t kBlockBytes = 8192;

}  // namespace

std::string_view TextStore::Keep(std::string_view text) {
    if (text.empty()) return {};
    if (text.size() > room_) {
        // A long text gets a block of its own, so the open block's room is not lost.
        if (text.size() > kBlockBytes / 4) {
            blocks_.reserve(blocks_.size() + 1);
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
            std::memcpy(blocks_.back().get(), text.data(), text.size());
            return {blocks_.back().get(), text.size()};
        }
        blocks_.reserve(blocks_.size() + 1);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockBytes));
        free_ = blocks_.back().get();
        room_ = kBlockBytes;
    }
    std::memcpy(free_, text.data(), text.size());
    const std::string_view kept(free_, text.size());
    free_ += text.size();
    room_ -= text.size();
    return kept;
}

void OfficeTextCopies::Begin(const OfficeRecord& office, bool lasting) {
    office_ = &office;
    lasting_ = lasting;
    taken_.fill(false);
}

std::string_view OfficeTextCopies::Take(const OfficeText& text) {
    if (lasting_) return text.Text();
    const auto at = reinterpret_cast<std::uintptr_t>(&text);
    const auto base = reinterpret_cast<std::uintptr_t>(office_);
    if (office_ == nullptr || at < base || at >= base + sizeof(OfficeRecord)) return store_.Keep(text.Text());
    const auto slot = static_cast<std::size_t>(at - base) / alignof(OfficeText);
    if (!taken_[slot]) {
        copies_[slot] = store_.Keep(text.Text());
        taken_[slot] = true;
    }
    return copies_[slot];
}

}  // namespace vexmor
