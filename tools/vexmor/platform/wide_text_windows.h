// UTF-8, as the tool holds text, to the UTF-16 of the Windows calls and back.
#ifndef VEXMOR_TOOLS_PLATFORM_WIDE_TEXT_WINDOWS_H
#define VEXMOR_TOOLS_PLATFORM_WIDE_TEXT_WINDOWS_H

#include <string>
#include <string_view>

namespace vexmor::tool {

// Bytes that are no UTF-8 become U+FFFD, as the system's conversion makes them.
std::wstring WideOf(std::string_view utf8);
std::string Utf8Of(std::wstring_view wide);

// The errno that stands for a Windows error code, so that messages give the
// reason in the words they give on every system.
int ErrnoOfWindowsError(unsigned long error);

}  // namespace vexmor::tool

#endif
