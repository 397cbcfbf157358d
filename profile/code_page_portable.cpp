#include "profile/code_page.h"

namespace vexmor {

bool IsLeadByte(unsigned char /*byte*/) {
    return false;
}

bool CodePageHasLeadBytes() {
    return false;
}

}  // namespace vexmor
