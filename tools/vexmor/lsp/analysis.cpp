#include "vexmor/lsp/analysis.h"

#include "vexmor/lint/rule_selection.h"
#include "vexmor/lint/suppressions.h"

namespace vexmor::tool::lsp {

Analysis::Analysis(std::string_view text, std::int64_t version, PositionEncoding encoding)
    : version_(version),
      encoding_(encoding),
      model_(model::BuildProfileModel(std::make_shared<const ProfileImage>(ProfileImage::FromBytes(text)))),
      lines_(Image().WholeText()) {
    // The parse drops a UTF-8 byte-order mark: U+FEFF, one code unit in UTF-16.
    const std::size_t dropped = text.size() - Image().WholeText().size();
    if (dropped != 0) markUnits_ = encoding == PositionEncoding::Utf8 ? static_cast<std::uint32_t>(dropped) : 1;
}

Position Analysis::PositionAt(std::size_t offset) const {
    Position position = PositionOf(Text(), lines_, offset, encoding_);
    if (position.line == 0) position.character += markUnits_;
    return position;
}

std::size_t Analysis::OffsetAt(Position position) const {
    if (position.line == 0) position.character = position.character > markUnits_ ? position.character - markUnits_ : 0;
    return OffsetOf(Text(), lines_, position, encoding_);
}

Json Analysis::RangeOf(std::size_t begin, std::size_t end) const {
    return RangeJson(PositionAt(begin), PositionAt(end));
}

bool Analysis::Lint(const RuleSelection& selection, const std::atomic<bool>* stop, SectionMemo* memo) {
    if (findings_) return true;
    std::vector<Finding> findings =
        memo != nullptr ? CheckProfile(*model_, selection, *memo, stop) : CheckProfile(*model_, selection, stop);
    if (stop != nullptr && stop->load(std::memory_order_relaxed)) return false;
    findings_ = std::move(findings);
    return true;
}

}  // namespace vexmor::tool::lsp
