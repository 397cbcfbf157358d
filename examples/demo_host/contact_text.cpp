#include "contact_text.h"

#include <cstring>
#include <utility>

namespace vexmor::demo {
namespace {

constexpr std::string_view kNone = "(none)";
constexpr std::string_view kDepartmentPlaceholder = "@Department@";

// The record's text fields end with NUL bytes; reading stops at the field's
// end in any case.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
    const void* end = std::memchr(field, '\0', N);
    return std::string(field, end != nullptr ? static_cast<const char*>(end) - field : N);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

std::string TextOrNone(std::string text) {
    return text.empty() ? std::string(kNone) : std::move(text);
}

NumberText DescribeNumber(const NumberInfo& info) {
    const std::string number = FieldText(info.Number);
    if (number.empty()) return {std::string(kNone), {}, {}, {}};
    return {FieldText(info.DialPrefix) + number, info.TollFree != 0 ? "toll-free" : "",
            info.Local != 0 ? "locally" : "from abroad", FieldText(info.OfficeName)};
}

std::string DescribeAddress(const AddressInfo& info, std::string_view department) {
    const std::string address = FieldText(info.Address);
    if (address.empty()) return std::string(kNone);
    return ReplaceAll(ReplaceAll(address, kDepartmentPlaceholder, department), "|", "\r\n");
}

std::string DescribeAddressOffice(const AddressInfo& info) {
    if (FieldText(info.Address).empty()) return {};
    return (info.Local != 0 ? "Local office: " : "Office abroad: ") + FieldText(info.OfficeName);
}

}  // namespace vexmor::demo
