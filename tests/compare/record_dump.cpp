// Writes what the library answers for every country on one profile, so that
// the Windows build under Wine and the portable build can be compared byte for
// byte: for each country its result, the 2848-byte record (filled with 0xFF
// beforehand), its web address and the tax text.
//   record_dump PROFILE OUTPUT
#include <cstdio>
#include <cstring>
#include <string>

#include "support/exports.h"

namespace {

void Put(std::FILE* out, const void* bytes, std::size_t size) {
    std::fwrite(bytes, 1, size, out);
}

template <typename Call>
void PutText(std::FILE* out, Call call) {
    const int32_t size = call(nullptr);
    std::string text(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
    if (size > 0) call(text.data());
    Put(out, &size, sizeof size);
    Put(out, text.data(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: record_dump PROFILE OUTPUT\n");
        return 2;
    }
    using namespace vexmor::test;
    LoadedLibrary library;
    if (!library.IsLoaded()) {
        std::fprintf(stderr, "record_dump: %s\n", library.Error().c_str());
        return 2;
    }
    const auto getData =
        library.Get<GetInternationalDataFunction>("GetInternationalData", GET_INTERNATIONAL_DATA_ORDINAL);
    const auto getWebSite = library.Get<GetWebSiteFunction>("GetWebSite", GET_WEB_SITE_ORDINAL);
    const auto getTax = library.Get<GetTaxInformationFunction>("GetTaxInformation", GET_TAX_INFORMATION_ORDINAL);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr || getData == nullptr || getWebSite == nullptr || getTax == nullptr) return 2;
    const char* profile = argv[1];
    for (uint32_t country = 999; country <= 1236; ++country) {
        InternationalData record;
        std::memset(&record, 0xFF, sizeof record);
        const int32_t result = getData(country, profile, &record);
        Put(out, &result, sizeof result);
        Put(out, &record, sizeof record);
        PutText(out, [&](char* buffer) { return getWebSite(country, profile, buffer); });
    }
    PutText(out, [&](char* buffer) { return getTax(profile, buffer); });
    return std::fclose(out) == 0 ? 0 : 2;
}
