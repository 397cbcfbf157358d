#include <windows.h>

#include "profile/code_page.h"

namespace vexmor {

bool IsLeadByte(unsigned char byte) {
    return IsDBCSLeadByte(byte) != FALSE;
}

}  // namespace vexmor
