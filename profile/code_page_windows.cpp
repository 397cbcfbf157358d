#include <windows.h>

#include "profile/code_page.h"

namespace vexmor {

bool IsLeadByte(unsigned char byte) {
    return IsDBCSLeadByte(byte) != FALSE;
}

bool CodePageHasLeadBytes() {
    CPINFO info;
    return GetCPInfo(CP_ACP, &info) == FALSE || info.MaxCharSize > 1;
}

}  // namespace vexmor
