// One version of a document as the library reads it: its model (the parse
// walked as the library walks it, and its answers), the lines a client's
// positions count, and, once linted, vexmor check's findings. Made
// on one thread and then handed to the one that answers requests; only that
// thread touches it afterwards (a parse indexes itself on first use).
#ifndef VEXMOR_TOOLS_LSP_ANALYSIS_H
#define VEXMOR_TOOLS_LSP_ANALYSIS_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/reader/profile_image.h"
#include "vexmor/lint/profile_lint.h"
#include "vexmor/lint/rule_selection.h"
#include "vexmor/lint/section_memo.h"
#include "vexmor/lsp/json_rpc.h"
#include "vexmor/lsp/text_positions.h"
#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/model/profile_model.h"

namespace vexmor::tool::lsp {

class Analysis {
public:
    // Parses `text`, the document's text at `version`.
    Analysis(std::string_view text, std::int64_t version, PositionEncoding encoding);

    std::int64_t Version() const { return version_; }
    const model::ProfileModel& Model() const { return *model_; }
    const ProfileImage& Image() const { return model_->Image(); }
    const std::shared_ptr<const ProfileImage>& SharedImage() const { return model_->SharedImage(); }
    std::string_view Text() const { return Image().WholeText(); }

    // Positions of offsets into the parsed text (Text()), and back; the
    // byte-order mark the parse drops counts on the document's first line.
    Position PositionAt(std::size_t offset) const;
    std::size_t OffsetAt(Position position) const;
    Json RangeOf(std::size_t begin, std::size_t end) const;
    const LineIndex& Lines() const { return lines_; }

    // vexmor check's findings, of the rules `selection` leaves on (those of
    // its vexmor.toml), with the document's own suppression comments; run once.
    // False, and still unlinted, when `stop` was set before it was done. With
    // `memo`, made from the last analysis's findings where it can.
    bool Lint(const RuleSelection& selection = RuleSelection(), const std::atomic<bool>* stop = nullptr,
              SectionMemo* memo = nullptr);
    bool Linted() const { return findings_.has_value(); }
    const std::vector<Finding>& Findings() const { return *findings_; }

    // What the library answers every country, made on first use.
    const ContactMatrix& Matrix() const { return model_->Answers(); }

private:
    std::int64_t version_;
    PositionEncoding encoding_;
    std::shared_ptr<const model::ProfileModel> model_;
    std::uint32_t markUnits_ = 0;  // the dropped byte-order mark, in code units
    LineIndex lines_;
    std::optional<std::vector<Finding>> findings_;
};

}  // namespace vexmor::tool::lsp

#endif
