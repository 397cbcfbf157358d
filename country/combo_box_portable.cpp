#include "country/combo_box.h"

namespace vexmor {

// The host may leave any callback null: that operation is then skipped, and a
// skipped add counts as refused so that no item data or selection follows it.

void HostComboBox::SetRedraw(bool redraw) const {
    if (IsNull() || handle_->SetRedraw == nullptr) return;
    handle_->SetRedraw(handle_->Context, redraw ? 1 : 0);
}

std::int32_t HostComboBox::AddString(const char* text) const {
    if (IsNull() || handle_->AddString == nullptr) return kAddFailed;
    return handle_->AddString(handle_->Context, text);
}

void HostComboBox::SetItemData(std::int32_t index, std::uint32_t data) const {
    if (IsNull() || handle_->SetItemData == nullptr) return;
    handle_->SetItemData(handle_->Context, index, data);
}

void HostComboBox::SetCurSel(std::int32_t index) const {
    if (IsNull() || handle_->SetCurSel == nullptr) return;
    handle_->SetCurSel(handle_->Context, index);
}

void HostComboBox::Invalidate() const {
    if (IsNull() || handle_->Invalidate == nullptr) return;
    handle_->Invalidate(handle_->Context);
}

}  // namespace vexmor
