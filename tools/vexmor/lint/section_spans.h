// Where each section of a parse stands in its whole text, so that a
// section's findings can be told from another's and found again after an
// edit elsewhere.
#ifndef VEXMOR_TOOLS_LINT_SECTION_SPANS_H
#define VEXMOR_TOOLS_LINT_SECTION_SPANS_H

#include <cstdint>
#include <vector>

#include "profile/reader/profile_image.h"

namespace vexmor::tool::lint {

// One range per section, in file order: from the start of its header's line
// (the text's start for the keys above the first header) to the start of
// the next header's line, or the text's end. Together they cover the text.
std::vector<ProfileTextRange> SectionSpans(const ProfileImage& image);

// The index of the span that holds the whole text's `offset`; the last for
// an offset at or beyond the text's end.
std::size_t SpanAt(const std::vector<ProfileTextRange>& spans, std::uint32_t offset);

}  // namespace vexmor::tool::lint

#endif
