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

std::string JudgedNumber::CountryName() const {
    return tool::CountryName(office->country->id);
}

std::string JudgedNumber::Where() const {
    return local ? "in " + CountryName() + " (" + region + ")" : "behind +" + callingCode + " (" + CountryName() + ")";
}

std::vector<JudgedNumber> JudgeOfficeNumbers(const ProfileLinter& lint) {
    std::vector<JudgedNumber> numbers;
    for (const model::Office* office : lint.ReadOffices()) {
        // No region, or another calling code than libphonenumber's: the number
        // check cannot say what the library's dialling makes of a number there.
        if (office->country == nullptr) continue;
        const std::string region(CheckedRegion(*office->country));
        if (region.empty()) continue;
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
            judged.name = KeyName(slot);
            judged.local = model::IsLocalGroup(key.group);
            judged.region = region;
            judged.callingCode = office->country->callingCode;
            numbers.push_back(std::move(judged));
        }
    }
    std::vector<NumberQuestion> questions;
    questions.reserve(numbers.size());
    for (const JudgedNumber& judged : numbers) {
        questions.push_back({judged.number, judged.region, judged.callingCode, judged.local});
    }
    const std::vector<NumberVerdict> verdicts = JudgeNumbers(questions);
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i].verdict = verdicts[i];
    return numbers;
}

}  // namespace vexmor::tool::lint
