// Writes what the library answers for every country on one profile, so that
// the Windows builds under Wine and the portable build can be compared byte
// for byte: for each country of the table, and 0, 999, 1236, 66758
// (1222 + 65536) and 66616 (1080 + 65536), its result, the 2848-byte record (filled with 0xFF
// beforehand), its web address by both protocols (the sized one also into a
// buffer too small for it) and its name; then the tax text by both
// protocols, and the records of one list call for all of those identifiers.
// With --long-names it writes each profile of long_name_profiles.h into
// FOLDER and the same of each, for the few countries those profiles are
// about: the Windows profile functions take thousands of calls there.
//   record_dump PROFILE OUTPUT
//   record_dump --long-names FOLDER OUTPUT
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/exports.h"
#include "support/long_name_profiles.h"

namespace vexmor::test {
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

struct Exports {
    GetInternationalDataFunction getData;
    GetWebSiteFunction getWebSite;
    GetTaxInformationFunction getTax;
    GetWebSiteExFunction getWebSiteEx;
    GetTaxInformationExFunction getTaxEx;
    GetCountryNameExFunction getNameEx;
    GetInternationalDataListFunction getDataList;
};

// Everything above for `countries` on one profile; false when the list
// call's records are not the single calls'.
bool Dump(const Exports& library, const char* profile, const std::vector<uint32_t>& countries, std::FILE* out) {
    for (const uint32_t country : countries) {
        InternationalData record;
        std::memset(&record, 0xFF, sizeof record);
        const int32_t result = library.getData(country, profile, &record);
        Put(out, &result, sizeof result);
        Put(out, &record, sizeof record);
        PutText(out, [&](char* buffer) { return library.getWebSite(country, profile, buffer); });
        for (const std::uint32_t size : {12u, 512u}) {
            PutSized(out, size,
                     [&](char* buffer, std::uint32_t n) { return library.getWebSiteEx(country, profile, buffer, n); });
            PutSized(out, size, [&](char* buffer, std::uint32_t n) { return library.getNameEx(country, buffer, n); });
        }
    }
    PutText(out, [&](char* buffer) { return library.getTax(profile, buffer); });
    for (const std::uint32_t size : {12u, 512u}) {
        PutSized(out, size, [&](char* buffer, std::uint32_t n) { return library.getTaxEx(profile, buffer, n); });
    }
    // The list call over the same identifiers, which must give the single
    // calls' records; both builds' lists are compared too.
    std::vector<InternationalData> list(countries.size());
    std::memset(list.data(), 0xFF, list.size() * sizeof(InternationalData));
    const int32_t filled =
        library.getDataList(profile, countries.data(), static_cast<uint32_t>(countries.size()), list.data());
    Put(out, &filled, sizeof filled);
    Put(out, list.data(), list.size() * sizeof(InternationalData));
    for (std::size_t i = 0; i < countries.size(); ++i) {
        InternationalData single;
        std::memset(&single, 0xFF, sizeof single);
        library.getData(countries[i], profile, &single);
        if (std::memcmp(&single, &list[i], sizeof single) != 0) {
            std::fprintf(stderr, "record_dump: %s: the list's record of %u differs from the single call's\n", profile,
                         static_cast<unsigned>(countries[i]));
            return false;
        }
    }
    return true;
}

bool WriteProfile(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace
}  // namespace vexmor::test

int main(int argc, char** argv) {
    const bool longNames = argc == 4 && std::strcmp(argv[1], "--long-names") == 0;
    if (argc != 3 && !longNames) {
        std::fprintf(stderr, "usage: record_dump PROFILE OUTPUT\n       record_dump --long-names FOLDER OUTPUT\n");
        return 2;
    }
    using namespace vexmor::test;
    LoadedLibrary library;
    if (!library.IsLoaded()) {
        std::fprintf(stderr, "record_dump: %s\n", library.Error().c_str());
        return 2;
    }
    const Exports exports{
        library.Get<GetInternationalDataFunction>(kGetInternationalDataName, kGetInternationalDataOrdinal),
        library.Get<GetWebSiteFunction>(kGetWebSiteName, kGetWebSiteOrdinal),
        library.Get<GetTaxInformationFunction>(kGetTaxInformationName, kGetTaxInformationOrdinal),
        library.Get<GetWebSiteExFunction>(kGetWebSiteExName, kGetWebSiteExOrdinal),
        library.Get<GetTaxInformationExFunction>(kGetTaxInformationExName, kGetTaxInformationExOrdinal),
        library.Get<GetCountryNameExFunction>(kGetCountryNameExName, kGetCountryNameExOrdinal),
        library.Get<GetInternationalDataListFunction>(kGetInternationalDataListName, kGetInternationalDataListOrdinal),
    };
    std::FILE* out = std::fopen(argv[argc - 1], "wb");
    if (out == nullptr || exports.getData == nullptr || exports.getWebSite == nullptr || exports.getTax == nullptr ||
        exports.getWebSiteEx == nullptr || exports.getTaxEx == nullptr || exports.getNameEx == nullptr ||
        exports.getDataList == nullptr) {
        return 2;
    }
    if (!longNames) {
        std::vector<uint32_t> countries = {0, 66758, 65536 + 1080};
        for (uint32_t country = 999; country <= 1236; ++country) countries.push_back(country);
        if (!Dump(exports, argv[1], countries, out)) return 1;
        return std::fclose(out) == 0 ? 0 : 2;
    }
    const std::vector<uint32_t> countries(std::begin(kLongNameCountries), std::end(kLongNameCountries));
    for (const LongNameRow& row : kLongNameRows) {
        const std::string path = std::string(argv[2]) + "/" + row.name + ".ini";
        if (!WriteProfile(path, LongNameProfile(row))) {
            std::fprintf(stderr, "record_dump: cannot write %s\n", path.c_str());
            return 2;
        }
        if (!Dump(exports, path.c_str(), countries, out)) return 1;
    }
    return std::fclose(out) == 0 ? 0 : 2;
}
