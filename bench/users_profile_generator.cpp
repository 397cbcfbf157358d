#include "users_profile_generator.h"

#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "contacts/office_keys.h"
#include "country/country_table.h"
#include "profile_generator.h"
#include "vexmor/lint/number_regions.h"
#include "vexmor/lint/number_verdicts.h"

namespace vexmor::bench {
namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;
using tool::lint::JudgeNumber;
using tool::lint::NumberVerdict;

// Every run, on every machine, writes the same profiles.
constexpr std::uint64_t kSeed = 0x7665786d6f72ULL;

using Random = std::mt19937_64;

// A draw below `bound`: the standard distributions differ between standard
// libraries, and the text must not.
std::uint64_t Below(Random& random, std::uint64_t bound) {
    return random() % bound;
}

const PhoneNumberUtil& Util() {
    return *PhoneNumberUtil::GetInstance();
}

bool IsValidAs(const std::string& text, const std::string& region, const std::string& callingCode, bool local,
               bool tollFree) {
    const NumberVerdict verdict = JudgeNumber(text, region, callingCode, local);
    return verdict.kind == NumberVerdict::Kind::Valid && (verdict.type == tool::lint::NumberType::TollFree) == tollFree;
}

// A country an office may stand in, with the numbers libphonenumber gives
// as its examples.
struct NumberCountry {
    const CountryInfo* country = nullptr;
    std::string region;
    std::string fixedLine;  // national significant numbers
    std::string tollFree;   // "" when the region has none that passes as one
    std::string nationalPrefix;
};

// The example's national significant number when the number check judges
// it valid, and of the kind asked for, both as a Local and a Foreign group
// would write it.
std::string CheckedExample(const NumberCountry& at, bool tollFree) {
    PhoneNumber example;
    const bool found = tollFree ? Util().GetExampleNumberForType(at.region, PhoneNumberUtil::TOLL_FREE, &example)
                                : Util().GetExampleNumber(at.region, &example);
    if (!found) return {};
    std::string national;
    std::string nsn;
    Util().Format(example, PhoneNumberUtil::NATIONAL, &national);
    Util().GetNationalSignificantNumber(example, &nsn);
    const std::string code = at.country->callingCode;
    if (!IsValidAs(national, at.region, code, true, tollFree) || !IsValidAs(nsn, at.region, code, false, tollFree))
        return {};
    return nsn;
}

// The countries whose numbers the number check judges and whose example
// numbers it calls valid: offices stand only there, so that every number is
// judged.
const std::vector<NumberCountry>& NumberCountries() {
    static const std::vector<NumberCountry> kCountries = [] {
        std::vector<NumberCountry> countries;
        for (std::int32_t index = 0; index < CountryCount(); ++index) {
            NumberCountry at;
            at.country = CountryAt(index);
            at.region = std::string(tool::CheckedRegion(*at.country));
            if (at.region.empty()) continue;
            at.fixedLine = CheckedExample(at, false);
            if (at.fixedLine.empty()) continue;
            at.tollFree = CheckedExample(at, true);
            Util().GetNddPrefixForRegion(at.region, true, &at.nationalPrefix);
            countries.push_back(std::move(at));
        }
        return countries;
    }();
    return kCountries;
}

// One of libphonenumber's examples with its last digits drawn anew, as
// `local` writes it: the national format, or the national significant
// number behind the calling code. The example itself when no draw passes.
std::string ValidNumber(const NumberCountry& at, bool tollFree, bool local, Random& random) {
    const std::string& example = tollFree ? at.tollFree : at.fixedLine;
    const std::string code = at.country->callingCode;
    const std::size_t drawn = std::min<std::size_t>(4, example.size() / 2);
    for (int attempt = 0; attempt <= 20; ++attempt) {
        std::string nsn = example;
        if (attempt < 20) {
            for (std::size_t i = nsn.size() - drawn; i < nsn.size(); ++i) {
                nsn[i] = static_cast<char>('0' + Below(random, 10));
            }
        }
        PhoneNumber parsed;
        if (Util().Parse("+" + code + nsn, "ZZ", &parsed) != PhoneNumberUtil::NO_PARSING_ERROR) continue;
        std::string written = nsn;
        if (local) Util().Format(parsed, PhoneNumberUtil::NATIONAL, &written);
        if (IsValidAs(written, at.region, code, local, tollFree)) return written;
    }
    throw std::logic_error("no valid number for " + at.region);
}

// Digits as long as the country's numbers that lie in none of its ranges,
// after the national prefix when `local`, grouped as people write them.
std::string InvalidNumber(const NumberCountry& at, bool local, Random& random) {
    const std::string code = at.country->callingCode;
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::string digits;
        for (std::size_t i = 0; i < at.fixedLine.size(); ++i) {
            digits += static_cast<char>('0' + Below(random, 10));
        }
        std::string written =
            (local ? at.nationalPrefix : std::string()) + digits.substr(0, 3) + " " + digits.substr(3);
        if (JudgeNumber(written, at.region, code, local).kind == NumberVerdict::Kind::Invalid) return written;
    }
    throw std::logic_error("no invalid number for " + at.region);
}

// About 40 countries, none of them `own`, in identifier order; `own` first
// when `withOwn`.
std::string CountryList(CountryId own, bool withOwn, Random& random) {
    std::vector<CountryId> others;
    for (CountryId id = kFirstCountryId; id < kFirstCountryId + kCountryCount; ++id) {
        if (id != own) others.push_back(id);
    }
    const std::size_t count = 35 + Below(random, 11) - (withOwn ? 1 : 0);
    for (std::size_t i = 0; i < count; ++i) std::swap(others[i], others[i + Below(random, others.size() - i)]);
    others.resize(count);
    std::sort(others.begin(), others.end());
    std::string list = withOwn ? std::to_string(own) : std::string();
    for (const CountryId id : others) {
        if (!list.empty()) list += '|';
        list += std::to_string(id);
    }
    return list;
}

// Local help lines are toll-free where the country has such numbers; every
// other number is a fixed line.
bool IsTollFree(const NumberCountry& at, const OfficeKeyInfo& key, bool local) {
    return local && !at.tollFree.empty() && kOfficeContacts[key.item].word == OfficeWord::Help;
}

}  // namespace

const char* UsersNumbersName(UsersNumbers numbers) {
    return numbers == UsersNumbers::Valid ? "valid" : "invalid";
}

std::string UsersOfficeListing(int office) {
    return "Branch" + std::to_string(office) + "=\n";
}

std::string UsersOfficeSection(int office, UsersNumbers numbers) {
    const std::vector<NumberCountry>& countries = NumberCountries();
    const NumberCountry& at = countries[static_cast<std::size_t>(office) % countries.size()];
    const CountryId own = at.country->id;
    const std::string id = std::to_string(office);
    // The lists first, from a draw of their own, so that both kinds of
    // numbers come with the same lists.
    Random listDraws(kSeed + static_cast<std::uint64_t>(office));
    Random numberDraws(~kSeed - static_cast<std::uint64_t>(office));
    std::array<std::string, kOfficeGroupCount> lists;
    for (int group = 0; group < kOfficeGroupCount; ++group) {
        const bool local = kOfficeGroupsOfService[group % kGroupsPerService].local != 0;
        lists[static_cast<std::size_t>(group)] = CountryList(own, local, listDraws);
    }
    std::string text = "[OfficeBranch" + id + "]\n";
    for (const OfficeKeyInfo& key : kOfficeKeys) {
        const bool local = key.group >= 0 && kOfficeGroupsOfService[key.group % kGroupsPerService].local != 0;
        text += std::string(key.Name()) + "=";
        switch (key.kind) {
            case OfficeKeyKind::OfficeName: text += "Example Branch " + id; break;
            case OfficeKeyKind::Country: text += std::to_string(own); break;
            case OfficeKeyKind::Tax: text += "Prices of branch " + id + " include the taxes of its country"; break;
            case OfficeKeyKind::Countries: text += lists[static_cast<std::size_t>(key.group)]; break;
            case OfficeKeyKind::Number:
                text += numbers == UsersNumbers::Valid ? ValidNumber(at, IsTollFree(at, key, local), local, numberDraws)
                                                       : InvalidNumber(at, local, numberDraws);
                break;
            case OfficeKeyKind::Free: text += IsTollFree(at, key, local) ? "1" : "0"; break;
            case OfficeKeyKind::Address:
                text += "Example Branch " + id + "|@Department@|" + id + " Example Road|Example City";
                if (!local) text += "|" + at.region;
                break;
        }
        text += "\n";
    }
    return text;
}

void WriteUsersProfile(int offices, UsersNumbers numbers, std::ostream& out) {
    out << "[Offices]\n";
    for (int i = 0; i < offices; ++i) out << UsersOfficeListing(i);
    for (int i = 0; i < offices; ++i) out << "\n" << UsersOfficeSection(i, numbers);
    out << "\n"
        << GenerateWebSitesProfile() << "\n[SalesInformation]\nTaxRates=Prices include the taxes of each country\n";
}

}  // namespace vexmor::bench
