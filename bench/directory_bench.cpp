// What one call costs on profiles of growing size, beside the least any reader
// must pay for the same file (BM_Floor: read it whole and find its lines). Each
// size-indexed figure also reports x_floor, its wall time per iteration over
// the floor's at the same office count; BM_Floor is registered first, so its
// figures exist by the time the others run. A call should stay within a small
// multiple of the floor and grow linearly with the file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contacts/office_record.h"
#include "contacts/profile_resolution.h"
#include "profile/profile_reader.h"
#include "profile/profile_service.h"
#include "profile_generator.h"
#include "vexmor.h"
#include "whole_file_read.h"

namespace vexmor::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Written on first use and kept for the whole run: the largest is about 230 MB,
// so only the sizes a filtered run asks for are ever written.
const ProfileFile& OfficesProfile(int offices) {
    static std::map<int, std::unique_ptr<ProfileFile>> files;
    auto& file = files[offices];
    if (!file) {
        file = std::make_unique<ProfileFile>("offices-" + std::to_string(offices),
                                             [offices](std::ostream& out) { WriteOfficesProfile(offices, out); });
    }
    return *file;
}

// Seconds per iteration of BM_Floor, by office count.
std::map<std::int64_t, double>& FloorSeconds() {
    static std::map<std::int64_t, double> seconds;
    return seconds;
}

double SecondsPerIteration(const benchmark::State& state, Clock::time_point start) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return state.iterations() > 0 ? seconds / static_cast<double>(state.iterations()) : 0.0;
}

// Sets x_floor from the loop that began at `start`, when the floor at this
// office count has been measured in this run.
void ReportAgainstFloor(benchmark::State& state, Clock::time_point start) {
    const double seconds = SecondsPerIteration(state, start);
    const auto floor = FloorSeconds().find(state.range(0));
    if (floor != FloorSeconds().end() && floor->second > 0) state.counters["x_floor"] = seconds / floor->second;
}

std::size_t CountLines(const char* text, std::size_t size) {
    std::size_t lines = 0;
    const char* const end = text + size;
    for (const char* at = text; at != end; ++at) {
        at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (at == nullptr) break;
        ++lines;
    }
    return lines;
}

// The floor: open, size a buffer by the file, read it whole, one memchr pass.
void BM_Floor(benchmark::State& state) {
    const ProfileFile& file = OfficesProfile(static_cast<int>(state.range(0)));
    std::size_t lines = 0;
    bool read = true;
    const auto start = Clock::now();
    for (auto _ : state) {
        WholeFile whole;
        read = ReadWholeFile(file.Path().c_str(), whole) && whole.size == file.Size();
        if (!read) {
            state.SkipWithError("cannot read the profile whole");
            break;
        }
        lines = CountLines(whole.bytes.get(), whole.size);
        benchmark::DoNotOptimize(lines);
    }
    if (read) FloorSeconds()[state.range(0)] = SecondsPerIteration(state, start);
    state.counters["lines"] = static_cast<double>(lines);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.Size()));
}

// One plain read + parse: a fresh service answering its first request.
void BM_ReadAndParse(benchmark::State& state) {
    const ProfileFile& file = OfficesProfile(static_cast<int>(state.range(0)));
    char buffer[16];
    const auto start = Clock::now();
    for (auto _ : state) {
        auto service = OpenProfileService(file.Path());
        benchmark::DoNotOptimize(service->GetString("NoSuchSection", "Key", "", buffer, sizeof buffer));
    }
    ReportAgainstFloor(state, start);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.Size()));
}

// One ReadString on a reader that already holds the file.
void BM_ReadString(benchmark::State& state) {
    const int offices = static_cast<int>(state.range(0));
    const ProfileFile& file = OfficesProfile(offices);
    ProfileReader reader;
    reader.SetPath(file.Path().c_str());
    const std::string section = "OfficeOffice" + std::to_string(offices / 2);
    reader.ReadString(section.c_str(), "Office", "");
    const auto start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.ReadString(section.c_str(), "InstantSalesForeignMailAddress", ""));
    }
    ReportAgainstFloor(state, start);
}

// One ReadKeyNames of [Offices] on a reader that already holds the file.
void BM_ReadKeyNames(benchmark::State& state) {
    const ProfileFile& file = OfficesProfile(static_cast<int>(state.range(0)));
    ProfileReader reader;
    reader.SetPath(file.Path().c_str());
    reader.ReadKeyNames("Offices");
    const auto start = Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(reader.ReadKeyNames("Offices"));
    ReportAgainstFloor(state, start);
}

// Every key of every office through one fresh reader: one parse, then lookups.
void BM_ReadEveryOffice(benchmark::State& state) {
    const ProfileFile& file = OfficesProfile(static_cast<int>(state.range(0)));
    const auto start = Clock::now();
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
    ReportAgainstFloor(state, start);
}

// Seconds per GetInternationalData call, by office count.
std::map<std::int64_t, double>& CallSeconds() {
    static std::map<std::int64_t, double> seconds;
    return seconds;
}

void BM_GetInternationalData(benchmark::State& state) {
    const ProfileFile& file = OfficesProfile(static_cast<int>(state.range(0)));
    InternationalData record;
    const auto start = Clock::now();
    for (auto _ : state) {
        if (GetInternationalData(1080, file.Path().c_str(), &record) != 1) {
            state.SkipWithError("GetInternationalData failed");
            break;
        }
        benchmark::DoNotOptimize(record);
    }
    CallSeconds()[state.range(0)] = SecondsPerIteration(state, start);
    ReportAgainstFloor(state, start);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.Size()));
}

// All 236 countries from one read and one parse, as the tools ask; x_call is
// its cost over one GetInternationalData call at the same size.
void BM_ResolveEveryCountry(benchmark::State& state) {
    const ProfileFile& file = OfficesProfile(static_cast<int>(state.range(0)));
    const std::vector<const CountryInfo*> countries = EveryCountry();
    const auto start = Clock::now();
    for (auto _ : state) {
        ProfileReader reader;
        reader.SetPath(file.Path().c_str());
        benchmark::DoNotOptimize(ResolveCountries(reader, countries));
    }
    ReportAgainstFloor(state, start);
    const auto call = CallSeconds().find(state.range(0));
    if (call != CallSeconds().end() && call->second > 0) {
        state.counters["x_call"] = SecondsPerIteration(state, start) / call->second;
    }
}

// Ordinal 9 for all 236 countries from one read of the profile; x_call is
// its cost over one GetInternationalData call at the same size.
void BM_GetInternationalDataList(benchmark::State& state) {
    const ProfileFile& file = OfficesProfile(static_cast<int>(state.range(0)));
    std::vector<std::uint32_t> ids;
    for (const CountryInfo* country : EveryCountry()) ids.push_back(country->id);
    std::vector<InternationalData> records(ids.size());
    const auto start = Clock::now();
    for (auto _ : state) {
        if (GetInternationalDataList(file.Path().c_str(), ids.data(), static_cast<std::uint32_t>(ids.size()),
                                     records.data()) != static_cast<std::int32_t>(ids.size())) {
            state.SkipWithError("GetInternationalDataList failed");
            break;
        }
        benchmark::DoNotOptimize(records.data());
    }
    ReportAgainstFloor(state, start);
    const auto call = CallSeconds().find(state.range(0));
    if (call != CallSeconds().end() && call->second > 0) {
        state.counters["x_call"] = SecondsPerIteration(state, start) / call->second;
    }
}

void BM_GetWebSite236Keys(benchmark::State& state) {
    static const ProfileFile kFile("websites", GenerateWebSitesProfile());
    char buffer[256];
    for (auto _ : state) {
        // The requested country's key stands last: the whole section is scanned.
        benchmark::DoNotOptimize(GetWebSite(1000, kFile.Path().c_str(), buffer));
    }
}

// 100000 offices is about 230 MB and a call takes seconds there: a few fixed
// iterations keep the run short. BM_Floor must stay registered first.
constexpr std::int64_t kLargest = 100000;
constexpr std::int64_t kLargestIterations = 3;

BENCHMARK(BM_Floor)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor)->Arg(kLargest)->Iterations(kLargestIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndParse)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndParse)->Arg(kLargest)->Iterations(kLargestIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetInternationalData)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetInternationalData)->Arg(kLargest)->Iterations(kLargestIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResolveEveryCountry)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetInternationalDataList)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadString)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadKeyNames)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadEveryOffice)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetWebSite236Keys)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexmor::bench

BENCHMARK_MAIN();
