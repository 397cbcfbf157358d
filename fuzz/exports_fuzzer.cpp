// GetInternationalData, GetWebSite and GetTaxInformation end to end, on a
// profile file with arbitrary bytes and a country identifier from the input.
// The record must be filled for exactly the countries of the table (else left
// as it was); every text field must end with a NUL inside its size and be NUL
// up to its end; the padding must keep the caller's bytes; every contact must
// come from an office of the table. The query call of each text export must
// announce exactly what its copy call then writes (the text and its NUL, and
// nothing after), and the record's web address and tax text must be those
// texts cut to their fields. The list call must give the single calls' records.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstring>
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "vexmor.h"

namespace vexmor::fuzz {
namespace {

constexpr unsigned char kFill = 0xA5;

bool IsCountry(std::uint32_t id) {
    const std::uint32_t low = id & 0xFFFFu;
    return low >= 1000 && low <= 1235;
}

std::int32_t NorthAmerica(std::uint32_t id) {
    return (id == 1222 || id == 1038) ? 1 : 0;
}

// A text field: a NUL inside it, and nothing but NULs after the text.
template <std::size_t N>
std::string_view CheckField(const char (&field)[N], const char* what) {
    const auto* end = static_cast<const char*>(std::memchr(field, '\0', N));
    FUZZ_CHECK(end != nullptr, "%s: no NUL in %zu bytes", what, N);
    const auto length = static_cast<std::size_t>(end - field);
    for (std::size_t i = length; i < N; ++i)
        FUZZ_CHECK(field[i] == '\0', "%s: byte %zu after the text is not NUL", what, i);
    return std::string_view(field, length);
}

void CheckPadding(const std::uint8_t (&reserved)[2], const char* what) {
    FUZZ_CHECK(reserved[0] == kFill && reserved[1] == kFill, "%s: padding written", what);
}

void CheckOffice(std::uint16_t country, std::int32_t northAmerica, std::int32_t local, const char* what) {
    // The fallback office fills whatever the profile's offices leave, so
    // every contact names an office of the table.
    FUZZ_CHECK(IsCountry(country), "%s: office country %u", what, country);
    FUZZ_CHECK(northAmerica == NorthAmerica(country), "%s: OfficeNorthAmerica %d", what, northAmerica);
    FUZZ_CHECK(local == 0 || local == 1, "%s: Local %d", what, local);
}

void CheckNumber(const NumberInfo& number, const char* what) {
    CheckField(number.OfficeName, what);
    CheckField(number.Number, what);
    const std::string_view prefix = CheckField(number.DialPrefix, what);
    CheckPadding(number.Reserved, what);
    CheckOffice(number.OfficeCountry, number.OfficeNorthAmerica, number.Local, what);
    FUZZ_CHECK(number.Local == 0 || prefix.empty(), "%s: a local number with a prefix", what);
}

void CheckContacts(const ContactInfo& contacts, const char* what) {
    CheckNumber(contacts.Modem, what);
    CheckNumber(contacts.Phone, what);
    CheckNumber(contacts.Fax, what);
    CheckNumber(contacts.Help, what);
    CheckField(contacts.MailAddress.OfficeName, what);
    CheckField(contacts.MailAddress.Address, what);
    CheckPadding(contacts.MailAddress.Reserved, what);
    CheckOffice(contacts.MailAddress.OfficeCountry, contacts.MailAddress.OfficeNorthAmerica, contacts.MailAddress.Local,
                what);
}

// A text export's two calls: the query's length + 1 must be what the copy
// writes, the text's NUL last, the bytes after it untouched.
template <typename Call>
std::string FetchText(Call call, const char* what) {
    const std::int32_t announced = call(nullptr);
    FUZZ_CHECK(announced >= 1, "%s: the query answered %d", what, announced);
    GuardedBuffer buffer(static_cast<std::size_t>(announced));
    const std::int32_t copied = call(buffer.data());
    FUZZ_CHECK(copied == 0, "%s: the copy answered %d", what, copied);
    FUZZ_CHECK(buffer.GuardIntact(), "%s: written past the %d bytes announced", what, announced);
    const std::size_t length = std::strlen(buffer.data());
    FUZZ_CHECK(length + 1 == static_cast<std::size_t>(announced), "%s: %zu bytes copied, %d announced", what,
               length + 1, announced);
    return std::string(buffer.data(), length);
}

}  // namespace
}  // namespace vexmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexmor::fuzz;
    FuzzedDataProvider input(data, size);
    // Mostly countries of the table, sometimes with high bits set; now and
    // then any 32-bit value.
    const std::uint8_t mode = input.ConsumeIntegral<std::uint8_t>();
    const auto pick = input.ConsumeIntegral<std::uint32_t>();
    std::uint32_t country = 1000 + pick % 236;
    if (mode >= 240)
        country = pick;
    else if (mode >= 200)
        country += (pick & 0xFFFF0000u);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    static ScratchFile file;
    const char* path = file.Write(bytes).c_str();

    InternationalData record;
    std::memset(&record, kFill, sizeof record);
    const std::int32_t filled = GetInternationalData(country, path, &record);
    if (!IsCountry(country)) {
        FUZZ_CHECK(filled == 0, "country %u answered %d", country, filled);
        const auto* raw = reinterpret_cast<const unsigned char*>(&record);
        for (std::size_t i = 0; i < sizeof record; ++i) FUZZ_CHECK(raw[i] == kFill, "a refused call wrote byte %zu", i);
    } else {
        FUZZ_CHECK(filled == 1, "country %u answered %d", country, filled);
        FUZZ_CHECK(record.Country == (country & 0xFFFFu), "Country %u for %u", record.Country, country);
        FUZZ_CHECK(record.NorthAmerica == NorthAmerica(record.Country), "NorthAmerica %d", record.NorthAmerica);
        CheckPadding(record.Reserved, "record");
        CheckContacts(record.Registration, "Registration");
        CheckContacts(record.InstantSales, "InstantSales");
    }

    // The list call resolves many countries at once, by other shortcuts than
    // the single call: for the asked country, two neighbours and one outside
    // the table, each record must be the single call's, byte for byte.
    const std::uint32_t ids[] = {country, 1000 + (pick + 1) % 236, 1000 + (pick + 117) % 236, 999};
    InternationalData list[std::size(ids)];
    std::memset(list, kFill, sizeof list);
    const std::int32_t listed = GetInternationalDataList(path, ids, std::size(ids), list);
    FUZZ_CHECK(listed == (IsCountry(country) ? 3 : 2), "the list filled %d records", listed);
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        InternationalData single;
        std::memset(&single, kFill, sizeof single);
        GetInternationalData(ids[i], path, &single);
        FUZZ_CHECK(std::memcmp(&single, &list[i], sizeof single) == 0,
                   "the list's record of %u is not the single call's", ids[i]);
    }

    const std::string webSite =
        FetchText([&](char* buffer) { return GetWebSite(country, path, buffer); }, "GetWebSite");
    FUZZ_CHECK(!webSite.empty(), "no web address");
    const std::string tax =
        FetchText([&](char* buffer) { return GetTaxInformation(path, buffer); }, "GetTaxInformation");
    FUZZ_CHECK(tax.size() <= 259, "a tax text of %zu bytes", tax.size());
    if (filled == 1) {
        FUZZ_CHECK(CheckField(record.WebSite, "WebSite") == webSite.substr(0, 255),
                   "the record's web address is not GetWebSite's");
        FUZZ_CHECK(CheckField(record.TaxInformation, "TaxInformation") == tax.substr(0, 255),
                   "the record's tax text is not GetTaxInformation's");
    }
    return 0;
}
