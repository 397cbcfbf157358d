/*
 * Cuts the whole text into one stretch per section by pairing each section's start with the next
 * one, and finds the stretch of an offset again by a binary search that needs the starts in
 * ascending order.
 */
#include "vexmor/lint/section_spans.h"

#include <algorithm>

#include "vexmor/text/line_breaks.h"

namespace vexmor::tool::lint {

std::vector<ProfileTextRange> SectionSpans(const ProfileImage& image) {
    const std::string_view text = image.WholeText();
    const std::span<const ProfileSection> sections = image.Sections();
    std::vector<std::uint32_t> starts;
    starts.reserve(sections.size() + 1);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        starts.push_back(i == 0 ? 0 : static_cast<std::uint32_t>(LineStartOf(text, sections[i].name.offset)));
    }
    // The text's end serves as one start more, so that the last section is measured like the
    // others.
    starts.push_back(static_cast<std::uint32_t>(text.size()));
    std::vector<ProfileTextRange> spans;
    spans.reserve(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) spans.push_back({starts[i], starts[i + 1] - starts[i]});
    return spans;
}

std::size_t SpanAt(const std::vector<ProfileTextRange>& spans, std::uint32_t offset) {
    const auto after =
        std::upper_bound(spans.begin(), spans.end(), offset,
                         [](std::uint32_t at, const ProfileTextRange& span) { return at < span.offset; });
    // The span before the first one that starts beyond `offset`: with starts 0, 10 and 25, offset
    // 10 gives 1.
    return after == spans.begin() ? 0 : static_cast<std::size_t>(after - spans.begin()) - 1;
}

}  // namespace vexmor::tool::lint
