/*
 * Gathers edits of one text that can be made together, and orders findings by where their mends
 * begin. Add checks nothing itself, so a caller has to ask Fits first. Offsets all count in the
 * unedited text, and Apply builds a new string from it.
 */
#include "vexmor/lint/text_edits.h"

#include <algorithm>
#include <iterator>

namespace vexmor::tool {

bool EditSet::Fits(const TextEdit& edit) const {
    const std::uint32_t start = edit.offset;
    const std::uint32_t end = edit.offset + edit.length;
    if (end > textSize_) return false;
    // The replaced stretches never overlap each other, so only the one that
    // starts last before `start` can reach past it.
    const auto after = ranges_.lower_bound(start);
    // Ends are exclusive: a stretch [10, 14) turns away an edit at 12 but lets one at 14 in.
    if (after != ranges_.begin() && std::prev(after)->second > start) return false;
    if (edit.length == 0) return true;
    if (after != ranges_.end() && after->first < end) return false;
    // Insertions at either edge do not clash: replacing [5, 9) is refused only for one at 6, 7 or
    // 8.
    const auto inserted = insertions_.upper_bound(start);
    return inserted == insertions_.end() || *inserted >= end;
}

bool EditSet::Fits(const Finding& finding) const {
    return std::all_of(finding.fix.begin(), finding.fix.end(), [this](const TextEdit& edit) { return Fits(edit); });
}

void EditSet::Add(const Finding& finding) {
    for (const TextEdit& edit : finding.fix) {
        if (edit.length == 0) {
            insertions_.insert(edit.offset);
        } else {
            ranges_.emplace(edit.offset, edit.offset + edit.length);
        }
        // Only the address is stored, so the finding's `fix` must stay alive and unmoved until
        // Apply is done.
        edits_.push_back(&edit);
    }
}

std::string EditSet::Apply(std::string_view text) const {
    std::vector<const TextEdit*> edits = edits_;
    std::stable_sort(edits.begin(), edits.end(),
                     [](const TextEdit* a, const TextEdit* b) { return a->offset < b->offset; });
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (const TextEdit* edit : edits) {
        out.append(text.substr(at, edit->offset - at));
        out += edit->text;
        at = edit->offset + edit->length;
    }
    out.append(text.substr(at));
    return out;
}

std::vector<std::size_t> MendsInTextOrder(const std::vector<Finding>& findings) {
    std::vector<std::size_t> mends;
    std::vector<std::uint32_t> firstOffsets(findings.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const std::vector<TextEdit>& fix = findings[i].fix;
        if (fix.empty()) continue;
        mends.push_back(i);
        // Edits within a mend may stand in any order: one with edits at 40 and 12 is placed by 12.
        // Empty mends were skipped above, so there is an element to point to.
        firstOffsets[i] = std::min_element(fix.begin(), fix.end(), [](const TextEdit& a, const TextEdit& b) {
                              return a.offset < b.offset;
                          })->offset;
    }
    std::stable_sort(mends.begin(), mends.end(),
                     [&](std::size_t a, std::size_t b) { return firstOffsets[a] < firstOffsets[b]; });
    return mends;
}

}  // namespace vexmor::tool
