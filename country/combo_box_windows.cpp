#include <windows.h>

#include "country/combo_box.h"

namespace vexmor {

// SendMessageA to a null window does nothing, but InvalidateRect(NULL, ...)
// would repaint every window on the desktop: hence the explicit checks.

void HostComboBox::SetRedraw(bool redraw) const {
    if (IsNull()) return;
    SendMessageA(handle_, WM_SETREDRAW, redraw ? TRUE : FALSE, 0);
}

std::int32_t HostComboBox::AddString(const char* text) const {
    if (IsNull()) return kAddFailed;
    return static_cast<std::int32_t>(SendMessageA(handle_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

void HostComboBox::SetItemData(std::int32_t index, std::uint32_t data) const {
    if (IsNull()) return;
    SendMessageA(handle_, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}

void HostComboBox::SetCurSel(std::int32_t index) const {
    if (IsNull()) return;
    SendMessageA(handle_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void HostComboBox::Invalidate() const {
    if (IsNull()) return;
    InvalidateRect(handle_, nullptr, TRUE);
}

}  // namespace vexmor
