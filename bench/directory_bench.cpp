// What one call costs on profiles of growing size, beside the cost of one read
// and parse of the same file: each operation reads the file through its own
// readers (offices, web sites, tax), so a call should stay within a small
// multiple of one parse and grow linearly with the file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "contacts/office_record.h"
#include "profile/profile_reader.h"
#include "profile/profile_service.h"
#include "profile_generator.h"
#include "vexmor.h"

namespace vexmor::bench {
namespace {

const ProfileFile& OfficesProfile(int offices) {
    static std::map<int, std::unique_ptr<ProfileFile>> files;
    auto& file = files[offices];
    if (!file)
        file = std::make_unique<ProfileFile>("offices-" + std::to_string(offices), GenerateOfficesProfile(offices));
    return *file;
}

// One plain read + parse: a fresh service answering its first request.
void BM_ReadAndParse(benchmark::State& state) {
    const ProfileFile& file = OfficesProfile(static_cast<int>(state.range(0)));
    char buffer[16];
    for (auto _ : state) {
        auto service = OpenProfileService(file.Path());
        benchmark::DoNotOptimize(service->GetString("NoSuchSection", "Key", "", buffer, sizeof buffer));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.Size()));
}

// One ReadString on a reader that already holds the file.
void BM_ReadString(benchmark::State& state) {
    const int offices = static_cast<int>(state.range(0));
    const ProfileFile& file = OfficesProfile(offices);
    ProfileReader reader;
    reader.SetPath(file.Path().c_str());
    const std::string section = "OfficeOffice" + std::to_string(offices / 2);
    reader.ReadString(section.c_str(), "Office", "");
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.ReadString(section.c_str(), "InstantSalesForeignMailAddress", ""));
    }
}

// One ReadKeyNames of [Offices] on a reader that already holds the file.
void BM_ReadKeyNames(benchmark::State& state) {
    const ProfileFile& file = OfficesProfile(static_cast<int>(state.range(0)));
    ProfileReader reader;
    reader.SetPath(file.Path().c_str());
    reader.ReadKeyNames("Offices");
    for (auto _ : state) benchmark::DoNotOptimize(reader.ReadKeyNames("Offices"));
}

// Every key of every office through one fresh reader: one parse, then lookups.
void BM_ReadEveryOffice(benchmark::State& state) {
    const ProfileFile& file = OfficesProfile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ProfileReader reader;
        reader.SetPath(file.Path().c_str());
        const HeapText names = reader.ReadKeyNames("Offices");
        OfficeScope office;
        for (const char* name = names.get(); *name != '\0'; name += std::strlen(name) + 1) {
            office.Record().Read(name, reader);
            office.Record().Clear();
        }
    }
}

void BM_GetInternationalData(benchmark::State& state) {
    const ProfileFile& file = OfficesProfile(static_cast<int>(state.range(0)));
    InternationalData record;
    for (auto _ : state) benchmark::DoNotOptimize(GetInternationalData(1080, file.Path().c_str(), &record));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.Size()));
}

void BM_GetWebSite236Keys(benchmark::State& state) {
    static const ProfileFile file("websites", GenerateWebSitesProfile());
    char buffer[256];
    for (auto _ : state) {
        // The requested country's key stands last: the whole section is scanned.
        benchmark::DoNotOptimize(GetWebSite(1000, file.Path().c_str(), buffer));
    }
}

BENCHMARK(BM_ReadAndParse)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadString)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadKeyNames)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadEveryOffice)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetInternationalData)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetWebSite236Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexmor::bench

BENCHMARK_MAIN();
