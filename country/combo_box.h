// Seam: the host's combo box, reached for the length of one call. On Windows
// it is the box's window, sent combo-box messages; on Linux the host's
// VexmorComboBox record, whose callbacks stand for those messages. The library
// only talks to the box: it never keeps, subclasses, empties or destroys it.
#ifndef VEXMOR_COUNTRY_COMBO_BOX_H
#define VEXMOR_COUNTRY_COMBO_BOX_H

#include <cstdint>

#include "vexmor.h"

namespace vexmor {

class HostComboBox {
public:
    // The box's answer to an add that it refused (CB_ERR).
    static constexpr std::int32_t kAddFailed = -1;

    explicit HostComboBox(VexmorComboBoxHandle handle) : handle_(handle) {}

    // A null handle names no box; every operation on it does nothing.
    bool IsNull() const { return handle_ == nullptr; }

    // Drawing off (false) while items go in, on again (true) afterwards.
    void SetRedraw(bool redraw) const;
    // Adds one item; answers the index the box gives it, or kAddFailed.
    std::int32_t AddString(const char* text) const;
    // Attaches a 32-bit value to the item at `index`.
    void SetItemData(std::int32_t index, std::uint32_t data) const;
    // Selects the item at `index`.
    void SetCurSel(std::int32_t index) const;
    // Marks the whole box for repainting, background erased.
    void Invalidate() const;

private:
    VexmorComboBoxHandle handle_;
};

}  // namespace vexmor

#endif
