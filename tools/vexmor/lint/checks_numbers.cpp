// Checks of the numbers themselves, with libphonenumber's metadata: each
// office's local numbers as dialled inside its country, its foreign numbers
// as the national number that the record puts behind the country's calling
// code, and whether a toll-free flag agrees with the kind of number.
#include <phonenumbers/phonenumberutil.h>

#include <algorithm>

#include "profile/reader/profile_rules.h"
#include "vexmor/lint/linter.h"
#include "vexmor/lint/number_regions.h"
#include "vexmor/lint/number_verdicts.h"
#include "vexmor/text/library_texts.h"

namespace vexmor::tool::lint {
namespace {

using i18n::phonenumbers::PhoneNumberUtil;

// Why a text is no number at all.
std::string ParseProblem(PhoneNumberUtil::ErrorType error) {
    switch (error) {
        case PhoneNumberUtil::INVALID_COUNTRY_CODE_ERROR: return "it has no valid calling code";
        case PhoneNumberUtil::NOT_A_NUMBER: return "it is not a telephone number";
        case PhoneNumberUtil::TOO_SHORT_AFTER_IDD: return "it is too short after its international prefix";
        case PhoneNumberUtil::TOO_SHORT_NSN: return "it is too short";
        case PhoneNumberUtil::TOO_LONG_NSN: return "it is too long";
        case PhoneNumberUtil::NO_PARSING_ERROR: break;
    }
    return "it cannot be read as a number";
}

// Why a number read is not valid, by its length.
std::string LengthProblem(PhoneNumberUtil::ValidationResult result) {
    switch (result) {
        case PhoneNumberUtil::IS_POSSIBLE: return "no range of numbers in use there matches it";
        case PhoneNumberUtil::IS_POSSIBLE_LOCAL_ONLY:
            return "it is too short for a whole number: it could only be dialled within its area";
        case PhoneNumberUtil::INVALID_COUNTRY_CODE: return "its calling code is no country's";
        case PhoneNumberUtil::TOO_SHORT: return "it is too short";
        case PhoneNumberUtil::INVALID_LENGTH: return "no number there has its length";
        case PhoneNumberUtil::TOO_LONG: return "it is too long";
    }
    return "it is no valid number";
}

std::string TypeName(PhoneNumberUtil::PhoneNumberType type) {
    switch (type) {
        case PhoneNumberUtil::FIXED_LINE: return "a fixed-line number";
        case PhoneNumberUtil::MOBILE: return "a mobile number";
        case PhoneNumberUtil::FIXED_LINE_OR_MOBILE: return "a fixed-line or mobile number";
        case PhoneNumberUtil::TOLL_FREE: return "a toll-free number";
        case PhoneNumberUtil::PREMIUM_RATE: return "a premium-rate number";
        case PhoneNumberUtil::SHARED_COST: return "a shared-cost number";
        case PhoneNumberUtil::VOIP: return "a VoIP number";
        case PhoneNumberUtil::PERSONAL_NUMBER: return "a personal number";
        case PhoneNumberUtil::PAGER: return "a pager number";
        case PhoneNumberUtil::UAN: return "a company (UAN) number";
        case PhoneNumberUtil::VOICEMAIL: return "a voicemail number";
        case PhoneNumberUtil::UNKNOWN: break;
    }
    return "a number of no known kind";
}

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

void ProfileLinter::CheckNumbers() {
    for (const model::Office& office : model_.Offices()) {
        if (!office.IsRepeat() && office.section != nullptr) CheckOfficeNumbers(office);
    }
}

void ProfileLinter::CheckOfficeNumbers(const model::Office& office) {
    // No region, or another calling code than libphonenumber's: the number
    // check cannot say what the library's dialling makes of a number there.
    if (office.country == nullptr) return;
    const std::string region(CheckedRegion(*office.country));
    if (region.empty()) return;
    const std::string callingCode = office.country->callingCode;
    // The words of the messages, made only for a number that gets one.
    const auto countryName = [&office] { return CountryName(office.country->id); };

    for (int slot = 0; slot < kOfficeKeyCount; ++slot) {
        const OfficeKeyInfo& key = kOfficeKeys[static_cast<std::size_t>(slot)];
        if (key.kind != OfficeKeyKind::Number) continue;
        const ProfileEntry* entry = office.read[static_cast<std::size_t>(slot)];
        if (entry == nullptr || !entry->HasValue()) continue;
        // The number as the record hands it to hosts.
        const std::string number = MeantNumber(
            CutLikeReadString(Value(entry)).substr(0, std::min<std::size_t>(CommentAt(*entry), kNumberBytes)));
        if (number.empty()) continue;
        const std::string name = KeyName(slot);
        const bool local = kOfficeGroupsOfService[static_cast<std::size_t>(key.group % kGroupsPerService)].local != 0;
        const auto where = [&] {
            return local ? "in " + countryName() + " (" + region + ")"
                         : "behind +" + callingCode + " (" + countryName() + ")";
        };
        const auto invalid = [&] { return name + " " + Shown(number) + " is no valid number " + where() + ": "; };

        const NumberVerdict verdict = JudgeNumber(number, region, callingCode, local);
        switch (verdict.kind) {
            case NumberVerdict::Kind::NotANumber:
                AtValue(*entry, Rule::InvalidNumber, invalid() + ParseProblem(verdict.error));
                continue;
            case NumberVerdict::Kind::Invalid:
                AtValue(*entry, Rule::InvalidNumber, invalid() + LengthProblem(verdict.possibility));
                continue;
            case NumberVerdict::Kind::NationalPrefix:
                AtValue(*entry, Rule::InvalidNumber,
                        name + " " + Shown(number) + " starts with " + verdict.prefix +
                            ", the prefix that only callers inside " + countryName() +
                            " dial: callers abroad get it behind +" + callingCode + " as it stands; leave it out");
                continue;
            case NumberVerdict::Kind::Valid: break;
        }

        const int freeSlot = ContactKeySlot(key.group, key.item, OfficeKeyKind::Free);
        const ProfileEntry* free = office.read[static_cast<std::size_t>(freeSlot)];
        const bool flagged = ProfileIntOfValue(Value(free), 0) != 0;
        const PhoneNumberUtil::PhoneNumberType type = verdict.type;
        const bool tollFree = type == PhoneNumberUtil::TOLL_FREE;
        if (flagged == tollFree) continue;
        const std::string freeName = KeyName(freeSlot);
        const std::string is = name + " " + Shown(number) + " is " + TypeName(type) + " " + where();
        if (tollFree) {
            const std::string message = is + ", but " + freeName + " is not 1: hosts show it as a charged number";
            if (free != nullptr && free->HasValue()) {
                AtValue(*free, Rule::TollFreeMismatch, message);
            } else {
                AtValue(*entry, Rule::TollFreeMismatch, message);
            }
        } else {
            AtValue(*free, Rule::TollFreeMismatch,
                    freeName + " is " + Shown(ValueAsRead(Value(free))) + ", so hosts show " + name +
                        " as toll-free, but " + Shown(number) + " is " + TypeName(type) + " " + where());
        }
    }
}

}  // namespace vexmor::tool::lint
