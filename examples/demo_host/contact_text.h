// How the demo words one service's contacts from the library's record: what
// to dial, the toll-free and local/abroad markers, and the mail address as
// lines with the department filled in.
#ifndef VEXMOR_DEMO_HOST_CONTACT_TEXT_H
#define VEXMOR_DEMO_HOST_CONTACT_TEXT_H

#include <string>
#include <string_view>

#include "vexmor.h"

namespace vexmor::demo {

// One row of a service's number table; all empty but `number` when the
// library has no number for the contact.
struct NumberText {
    std::string number;    // DialPrefix followed by Number, or "(none)"
    std::string tollFree;  // "toll-free" or empty
    std::string served;    // "locally" or "from abroad"
    std::string office;
};

NumberText DescribeNumber(const NumberInfo& info);

// The text itself, or "(none)" for an empty one: the view never leaves a
// value blank.
std::string TextOrNone(std::string text);

// The address's "|"-separated lines, one per line ("\r\n" between them), with
// every "@Department@" replaced by `department`; "(none)" when it is empty.
std::string DescribeAddress(const AddressInfo& info, std::string_view department);

// Who sends the mail address: "Local office: NAME" or "Office abroad: NAME";
// empty when there is no address.
std::string DescribeAddressOffice(const AddressInfo& info);

}  // namespace vexmor::demo

#endif
