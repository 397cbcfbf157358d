// Seam: the system's 8-bit code page, as far as splitting texts needs it.
#ifndef VEXMOR_PROFILE_CODE_PAGE_H
#define VEXMOR_PROFILE_CODE_PAGE_H

namespace vexmor {

// True when `byte` starts a double-byte character in the system's ANSI code
// page, so the byte after it is never a separator. Always false for UTF-8,
// where no byte of a multi-byte sequence is ASCII.
bool IsLeadByte(unsigned char byte);

// False when no byte starts a double-byte character in the system's ANSI code
// page, so that a separator can be searched for as a plain byte.
bool CodePageHasLeadBytes();

}  // namespace vexmor

#endif
