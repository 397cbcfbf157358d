#include "vexmor/lint/office_numbers.h"

#include <algorithm>

#include "vexmor/lint/number_regions.h"
#include "vexmor/model/office_answers.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool::lint {
namespace {

// The number the author meant, for libphonenumber: without control
// characters, quotes and what looks like an end-of-line comment, which have
// findings of their own (control-character, inner-quote, semicolon-in-value),
// so that a number is not judged twice for one slip.
std::string MeantNumber(std::string_view text) {
    std::string meant;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F || IsProfileQuote(c)) continue;
        meant += c;
    }
    return meant;
}

}  // namespace

std::string JudgedNumber::Name() const {
    return KeyName(slot);
}

std::string_view JudgedNumber::Region() const {
    return CheckedRegion(*office->country);
}

std::string JudgedNumber::CountryName() const {
    return tool::CountryName(office->country->id);
}

std::string JudgedNumber::Where() const {
    return local ? "in " + CountryName() + " (" + std::string(Region()) + ")"
                 : "behind +" + std::string(CallingCode()) + " (" + CountryName() + ")";
}

std::vector<JudgedNumber> JudgeOfficeNumbers(const ProfileLinter& lint) {
    std::vector<JudgedNumber> numbers;
    // Room for every number key of every office at once, not doubled as it fills.
    std::size_t keys = 0;
    for (const OfficeKeyInfo& key : kOfficeKeys) keys += key.kind == OfficeKeyKind::Number ? 1 : 0;
    numbers.reserve(lint.ReadOffices().size() * keys);
    for (const model::Office* office : lint.ReadOffices()) {
        // No region, or another calling code than libphonenumber's: the number
        // check cannot say what the library's dialling makes of a number there.
        if (office->country == nullptr) continue;
        if (CheckedRegion(*office->country).empty()) continue;
        for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
            const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
            if (key.kind != OfficeKeyKind::Number) continue;
            const ProfileEntry* entry = office->read[static_cast<std::size_t>(slot)];
            if (entry == nullptr || !entry->HasValue()) continue;
            JudgedNumber judged;
            judged.number = MeantNumber(CutLikeReadString(lint.Value(entry))
                                            .substr(0, std::min<std::size_t>(lint.CommentAt(*entry), kNumberBytes)));
            if (judged.number.empty()) continue;
            judged.office = office;
            judged.slot = slot;
            judged.entry = entry;
            judged.local = model::IsLocalGroup(key.group);
            numbers.push_back(std::move(judged));
        }
    }
    // Asked in batches, so that the questions of a big profile are never all
    // held at once; a batch is still enough for every thread.
    constexpr std::size_t kBatch = 16384;
    std::vector<NumberQuestion> questions;
    for (std::size_t first = 0; first < numbers.size(); first += kBatch) {
        const std::size_t end = std::min(numbers.size(), first + kBatch);
        questions.clear();
        for (std::size_t i = first; i < end; ++i) {
            const JudgedNumber& judged = numbers[i];
            questions.push_back(
                {judged.number, std::string(judged.Region()), std::string(judged.CallingCode()), judged.local});
        }
        const std::vector<NumberVerdict> verdicts = JudgeNumbers(questions);
        for (std::size_t i = first; i < end; ++i) numbers[i].verdict = verdicts[i - first];
    }
    return numbers;
}

}  // namespace vexmor::tool::lint
