// Writes what the library answers for every country on one profile, so that
// the Windows builds under Wine and the portable build can be compared byte
// for byte: for each country of the table, and 0, 999, 1236, 66758
// (1222 + 65536) and 66616 (1080 + 65536), its result, the 2848-byte record (filled with 0xFF
// beforehand), its web address by both protocols (the sized one also into a
// buffer too small for it) and its name; then the tax text, and the records
// of one list call for all of those identifiers.
//   record_dump PROFILE OUTPUT
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

// A sized call into a buffer of `size` bytes filled with 0x7F first: its
// answer and the whole buffer.
template <typename Call>
void PutSized(std::FILE* out, std::uint32_t size, Call call) {
    std::string buffer(size, '\x7F');
    const int32_t answer = call(buffer.data(), size);
    Put(out, &answer, sizeof answer);
    Put(out, buffer.data(), buffer.size());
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
        library.Get<GetInternationalDataFunction>(kGetInternationalDataName, kGetInternationalDataOrdinal);
    const auto getWebSite = library.Get<GetWebSiteFunction>(kGetWebSiteName, kGetWebSiteOrdinal);
    const auto getTax = library.Get<GetTaxInformationFunction>(kGetTaxInformationName, kGetTaxInformationOrdinal);
    const auto getWebSiteEx = library.Get<GetWebSiteExFunction>(kGetWebSiteExName, kGetWebSiteExOrdinal);
    const auto getNameEx = library.Get<GetCountryNameExFunction>(kGetCountryNameExName, kGetCountryNameExOrdinal);
    const auto getDataList =
        library.Get<GetInternationalDataListFunction>(kGetInternationalDataListName, kGetInternationalDataListOrdinal);
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr || getData == nullptr || getWebSite == nullptr || getTax == nullptr || getWebSiteEx == nullptr ||
        getNameEx == nullptr || getDataList == nullptr) {
        return 2;
    }
    const char* profile = argv[1];
    std::vector<uint32_t> countries = {0, 66758, 65536 + 1080};
    for (uint32_t country = 999; country <= 1236; ++country) countries.push_back(country);
    for (const uint32_t country : countries) {
        InternationalData record;
        std::memset(&record, 0xFF, sizeof record);
        const int32_t result = getData(country, profile, &record);
        Put(out, &result, sizeof result);
        Put(out, &record, sizeof record);
        PutText(out, [&](char* buffer) { return getWebSite(country, profile, buffer); });
        for (const std::uint32_t size : {12u, 512u}) {
            PutSized(out, size,
                     [&](char* buffer, std::uint32_t n) { return getWebSiteEx(country, profile, buffer, n); });
            PutSized(out, size, [&](char* buffer, std::uint32_t n) { return getNameEx(country, buffer, n); });
        }
    }
    PutText(out, [&](char* buffer) { return getTax(profile, buffer); });
    // The list call over the same identifiers, which must give the single
    // calls' records; both builds' lists are compared too.
    std::vector<InternationalData> list(countries.size());
    std::memset(list.data(), 0xFF, list.size() * sizeof(InternationalData));
    const int32_t filled = getDataList(profile, countries.data(), static_cast<uint32_t>(countries.size()), list.data());
    Put(out, &filled, sizeof filled);
    Put(out, list.data(), list.size() * sizeof(InternationalData));
    for (std::size_t i = 0; i < countries.size(); ++i) {
        InternationalData single;
        std::memset(&single, 0xFF, sizeof single);
        getData(countries[i], profile, &single);
        if (std::memcmp(&single, &list[i], sizeof single) != 0) {
            std::fprintf(stderr, "record_dump: the list's record of %u differs from the single call's\n",
                         static_cast<unsigned>(countries[i]));
            return 1;
        }
    }
    return std::fclose(out) == 0 ? 0 : 2;
}
