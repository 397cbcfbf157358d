#include "vexmor/lint/fix_safety.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vexmor/lint/text_edits.h"
#include "vexmor/matrix/profile_diff.h"

namespace vexmor::tool {
namespace {

// A mended text is parsed behind a UTF-8 byte-order mark, which the parse
// drops: so it is read as it stands, even when it begins with bytes that a
// file's start would be taken as a mark for.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Texts mended from one original, each read and answered against it.
class AnswerMeasure {
public:
    explicit AnswerMeasure(const model::ProfileModel& original) : original_(original) {}

    // The changes to the answers when `mends` are made together; `mended`
    // is left holding the text and its model.
    std::vector<ProfileChange> ChangesWith(std::span<const Finding* const> mends, MendsTogether* mended = nullptr) {
        const std::string_view text = original_.Image().WholeText();
        EditSet edits(text.size());
        for (const Finding* mend : mends) edits.Add(*mend);
        std::string bytes(kUtf8Mark);
        bytes += edits.Apply(text);
        std::shared_ptr<const model::ProfileModel> model = model::ModelOfBytes(bytes);
        ++readings_;
        std::vector<ProfileChange> changes = CompareMatrices(original_.Answers(), model->Answers());
        if (mended != nullptr) {
            mended->text = bytes.substr(kUtf8Mark.size());
            mended->model = std::move(model);
        }
        return changes;
    }

    std::size_t Readings() const { return readings_; }

private:
    const model::ProfileModel& original_;
    std::size_t readings_ = 0;
};

// A set of mends that together change nothing counts as safe whole, each
// without a reading of its own: mends that each change answers would have to
// undo each other exactly to hide in it. Only a set that changes something
// is split, down to the single mends that change answers.
void Classify(AnswerMeasure& measure, std::span<Finding* const> mends) {
    std::vector<const Finding*> chosen(mends.begin(), mends.end());
    std::vector<ProfileChange> changes = measure.ChangesWith(chosen);
    if (changes.empty()) {
        for (Finding* mend : mends) mend->fixClass = FixClass::Safe;
        return;
    }
    if (mends.size() == 1) {
        mends.front()->fixClass = FixClass::Unsafe;
        mends.front()->fixChanges = std::move(changes);
        return;
    }
    const std::size_t half = mends.size() / 2;
    Classify(measure, mends.first(half));
    Classify(measure, mends.subspan(half));
}

// `kept` grown by those of `offered` that can join it without a change to
// the answers; `mended` holds the text of the last set kept.
void Keep(AnswerMeasure& measure, std::vector<const Finding*>& kept, std::span<const Finding* const> offered,
          MendsTogether& mended) {
    std::vector<const Finding*> tried = kept;
    tried.insert(tried.end(), offered.begin(), offered.end());
    MendsTogether made;
    if (measure.ChangesWith(tried, &made).empty()) {
        kept = std::move(tried);
        mended.text = std::move(made.text);
        mended.model = std::move(made.model);
        return;
    }
    if (offered.size() == 1) return;
    const std::size_t half = offered.size() / 2;
    Keep(measure, kept, offered.first(half), mended);
    Keep(measure, kept, offered.subspan(half), mended);
}

}  // namespace

const char* FixClassName(FixClass fixClass) {
    return fixClass == FixClass::Safe ? "safe" : "unsafe";
}

std::size_t MeasureFixes(const model::ProfileModel& model, std::vector<Finding>& findings) {
    const std::string_view text = model.Image().WholeText();
    // Mends that overlap cannot be made together: each goes into the first
    // batch it fits, and each batch is measured on its own.
    std::vector<EditSet> fitted;
    std::vector<std::vector<Finding*>> batches;
    for (const std::size_t index : MendsInTextOrder(findings)) {
        Finding* mend = &findings[index];
        mend->fixClass = FixClass::Unmeasured;
        mend->fixChanges.clear();
        if (!EditSet(text.size()).Fits(*mend)) continue;  // edits beyond the text: never made
        std::size_t batch = 0;
        while (batch < fitted.size() && !fitted[batch].Fits(*mend)) ++batch;
        if (batch == fitted.size()) {
            fitted.emplace_back(text.size());
            batches.emplace_back();
        }
        fitted[batch].Add(*mend);
        batches[batch].push_back(mend);
    }
    AnswerMeasure measure(model);
    for (const std::vector<Finding*>& batch : batches) Classify(measure, batch);
    return measure.Readings();
}

MendsTogether SafeTogether(const model::ProfileModel& model, const std::vector<const Finding*>& mends) {
    MendsTogether mended;
    mended.text = std::string(model.Image().WholeText());
    if (mends.empty()) return mended;
    AnswerMeasure measure(model);
    std::vector<const Finding*> kept;
    Keep(measure, kept, mends, mended);
    mended.applied = kept.size();
    mended.readings = measure.Readings();
    return mended;
}

}  // namespace vexmor::tool
