// How our own reader turns a profile file's bytes into the text it
// parses: the text in the Linux build's 8-bit code page, UTF-8.
#ifndef VEXMOR_PROFILE_READER_TEXT_DECODING_H
#define VEXMOR_PROFILE_READER_TEXT_DECODING_H

#include "profile/reader/profile_bytes.h"

namespace vexmor {

// The file's text without its byte-order mark. A UTF-8 mark is dropped;
// UTF-16 text (little- or big-endian, by its mark) becomes UTF-8, an odd last
// byte dropped and a lone surrogate becoming U+FFFD; anything else is kept as
// it is. Throws std::bad_alloc.
ProfileBytes DecodeProfileText(ProfileBytes fileBytes);

}  // namespace vexmor

#endif
