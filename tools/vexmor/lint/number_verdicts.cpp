#include "vexmor/lint/number_verdicts.h"

#include <mutex>
#include <unordered_map>

namespace vexmor::tool::lint {
namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

bool HasLetters(const std::string& text) {
    for (const char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    }
    return false;
}

NumberVerdict Judge(const std::string& number, const std::string& region, const std::string& callingCode, bool local) {
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    NumberVerdict verdict;
    PhoneNumber parsed;
    verdict.error = local ? util.Parse(number, region, &parsed) : util.Parse("+" + callingCode + number, "ZZ", &parsed);
    if (verdict.error != PhoneNumberUtil::NO_PARSING_ERROR) return verdict;
    if (!util.IsValidNumber(parsed)) {
        verdict.kind = NumberVerdict::Kind::Invalid;
        verdict.possibility = util.IsPossibleNumberWithReason(parsed);
        return verdict;
    }
    if (!local && !parsed.has_extension() && !HasLetters(number)) {
        // libphonenumber drops a national prefix that a caller abroad
        // would dial behind the calling code all the same.
        std::string written = number;
        util.NormalizeDigitsOnly(&written);
        std::string national;
        util.GetNationalSignificantNumber(parsed, &national);
        if (written.size() > national.size() && written.ends_with(national)) {
            verdict.kind = NumberVerdict::Kind::NationalPrefix;
            verdict.prefix = written.substr(0, written.size() - national.size());
            return verdict;
        }
    }
    verdict.kind = NumberVerdict::Kind::Valid;
    verdict.type = util.GetNumberType(parsed);
    return verdict;
}

// Enough for the numbers of a few profiles of 10 000 offices.
constexpr std::size_t kMostVerdicts = 1 << 18;

}  // namespace

NumberVerdict JudgeNumber(const std::string& number, const std::string& region, const std::string& callingCode,
                          bool local) {
    // Region and calling code never hold the separator; a number may, so it comes last.
    std::string key = region;
    key += '\n';
    key += local ? callingCode : "+" + callingCode;
    key += '\n';
    key += number;
    static std::mutex lock;
    static std::unordered_map<std::string, NumberVerdict> verdicts;
    {
        const std::lock_guard<std::mutex> held(lock);
        if (const auto found = verdicts.find(key); found != verdicts.end()) return found->second;
    }
    NumberVerdict verdict = Judge(number, region, callingCode, local);
    const std::lock_guard<std::mutex> held(lock);
    if (verdicts.size() >= kMostVerdicts) verdicts.clear();
    verdicts.emplace(std::move(key), verdict);
    return verdict;
}

}  // namespace vexmor::tool::lint
