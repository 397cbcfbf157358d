// Memory exhaustion at every allocation of a call, one allocation at a time:
// each failing run must either fail cleanly (0, the caller's memory untouched)
// or take the documented fallback of the step that absorbed it, and must leak
// nothing either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "contacts/record_expectations.h"
#include "support/allocation_walk.h"
#include "support/temp_files.h"
#include "vexmor.h"

namespace vexmor::test {
namespace {

const char kProfile[] =
    "[Offices]\nLong office name that needs the heap=\nSecond=\n"
    "[OfficeLong office name that needs the heap]\nOffice=An office with a long display name\nCountry=1080\n"
    "RegistrationLocalCountries=1080|1222\nRegistrationLocalModemNumber=+49 30 1234567890 extension 1\n"
    "RegistrationLocalFaxNumber=fax\nRegistrationForeignCountries=0\n"
    "RegistrationForeignMailAddress=Line one of the address|@Department@|Line three|Line four\n"
    "[OfficeSecond]\nOffice=Second\nCountry=1222\nInstantSalesForeignCountries=1080\n"
    "InstantSalesForeignPhoneNumber=a long telephone number for callers abroad\n"
    "[WebSites]\nhttps://www.example.com/a/very/long/path/for/the/americas=1222|1038\n"
    "https://www.example.com/a/very/long/path/for/everyone/else=0\n"
    "[SalesInformation]\nTaxRates=Prices include the value added tax of the country of delivery.\n";

constexpr std::int64_t kWalkLimit = 5000;

class AllocationWalk : public ::testing::Test {
protected:
    TempProfile profile_{kProfile};
};

TEST_F(AllocationWalk, GetInternationalData) {
    const std::string path = profile_.Path();
    InternationalData expected;
    std::memset(&expected, 0xA5, sizeof expected);
    ASSERT_EQ(GetInternationalData(1080, path.c_str(), &expected), 1);
    int failed = 0, absorbed = 0;
    const std::int64_t refusals = WalkAllocations(kWalkLimit, [&](AllocationRun& run) {
        const std::int64_t n = run.Number();
        InternationalData record;
        std::memset(&record, 0xA5, sizeof record);
        run.Arm();
        const int32_t result = GetInternationalData(1080, path.c_str(), &record);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        if (!run.Refused()) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(std::memcmp(&record, &expected, sizeof record), 0) << "the unhindered run differs";
            return;
        }
        if (result == 0) {
            ++failed;
            for (std::size_t i = 0; i < sizeof record; ++i) ASSERT_EQ(bytes[i], 0xA5) << "run " << n << " byte " << i;
            return;
        }
        // A step absorbed the failure: the record is whole and well-formed.
        ++absorbed;
        ASSERT_EQ(result, 1) << "run " << n;
        EXPECT_EQ(record.Country, 1080) << "run " << n;
        for (std::size_t offset : kPaddingOffsets) {
            ASSERT_EQ(bytes[offset], 0xA5) << "run " << n;
            ASSERT_EQ(bytes[offset + 1], 0xA5) << "run " << n;
        }
        EXPECT_EQ(record.WebSite[255], '\0');
        EXPECT_EQ(record.TaxInformation[255], '\0');
    });
    EXPECT_GE(refusals, 1) << "the call allocated nothing: the walk proved nothing";
    EXPECT_GT(failed, 0) << "no failure reached the export";
    EXPECT_GT(absorbed, 0) << "no failure was absorbed by a step";
}

// The list call for three countries and one outside the table: each failing
// run answers 0 with every record untouched, or fills the three records
// whole (a step absorbed the failure); the fourth is never written.
TEST_F(AllocationWalk, GetInternationalDataList) {
    const std::string path = profile_.Path();
    const uint32_t ids[] = {1080, 999, 1222, 1073};
    constexpr std::size_t kCount = std::size(ids);
    int failed = 0, absorbed = 0;
    const std::int64_t refusals = WalkAllocations(kWalkLimit, [&](AllocationRun& run) {
        const std::int64_t n = run.Number();
        InternationalData records[kCount];
        std::memset(records, 0xA5, sizeof records);
        run.Arm();
        const int32_t result = GetInternationalDataList(path.c_str(), ids, kCount, records);
        const bool refused = run.Refused();
        const auto untouched = [&](std::size_t i) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&records[i]);
            return std::all_of(bytes, bytes + sizeof records[i], [](unsigned char b) { return b == 0xA5; });
        };
        ASSERT_TRUE(untouched(1)) << "run " << n << ": the record of 999 was written";
        if (!refused || result != 0) {
            if (refused) ++absorbed;
            ASSERT_EQ(result, 3) << "run " << n;
            for (std::size_t i : {0u, 2u, 3u}) EXPECT_EQ(records[i].Country, ids[i]) << "run " << n;
            return;
        }
        ++failed;
        for (std::size_t i = 0; i < kCount; ++i) ASSERT_TRUE(untouched(i)) << "run " << n << " record " << i;
    });
    EXPECT_GE(refusals, 1) << "the call allocated nothing: the walk proved nothing";
    EXPECT_GT(failed, 0) << "no failure reached the export";
    EXPECT_GT(absorbed, 0) << "no failure was absorbed by a step";
}

// A text export's copy call writes the empty text on failure (one NUL, the
// rest of the buffer untouched), or one of the texts that the work can fall
// back to.
template <typename Call>
void WalkTextExport(Call call, const std::set<std::string>& fallbacks) {
    const int32_t size = call(nullptr);
    ASSERT_GT(size, 1);
    std::string expected(static_cast<std::size_t>(size), '\0');
    ASSERT_EQ(call(expected.data()), 0);
    expected.resize(static_cast<std::size_t>(size) - 1);

    std::set<int32_t> fallbackSizes;
    for (const auto& text : fallbacks) fallbackSizes.insert(static_cast<int32_t>(text.size() + 1));
    const std::int64_t queryRefusals = WalkAllocations(kWalkLimit, [&](AllocationRun& run) {
        run.Arm();
        const int32_t query = call(nullptr);
        if (!run.Refused()) {
            EXPECT_EQ(query, size);
        } else if (query != 0) {
            EXPECT_TRUE(query == size || fallbackSizes.count(query) == 1)
                << "run " << run.Number() << " answered " << query;
        }
    });
    EXPECT_GE(queryRefusals, 1) << "the query allocated nothing: the walk proved nothing";
    const std::int64_t copyRefusals = WalkAllocations(kWalkLimit, [&](AllocationRun& run) {
        const std::int64_t n = run.Number();
        char buffer[512];
        std::memset(buffer, 0x5A, sizeof buffer);
        run.Arm();
        const int32_t result = call(buffer);
        const bool wasRefused = run.Refused();
        EXPECT_EQ(result, 0) << "a copy call returns 0 in every case";
        if (!wasRefused) {
            EXPECT_EQ(std::string(buffer), expected);
            return;
        }
        ASSERT_NE(static_cast<unsigned char>(buffer[0]), 0x5A) << "run " << n << ": a failed copy left stale bytes";
        // A failure absorbed on the way may not change the answer at all; a
        // caught one gives the empty text.
        const std::string text(buffer);
        EXPECT_TRUE(text.empty() || text == expected || fallbacks.count(text) == 1)
            << "run " << n << " wrote \"" << text << "\"";
        for (std::size_t i = text.size() + 1; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], 0x5A) << "run " << n;
    });
    EXPECT_GE(copyRefusals, 1) << "the copy allocated nothing: the walk proved nothing";
}

TEST_F(AllocationWalk, GetWebSite) {
    const std::string path = profile_.Path();
    WalkTextExport([&](char* buffer) { return GetWebSite(1080, path.c_str(), buffer); }, {VEXMOR_DEFAULT_WEBSITE, ""});
}

TEST_F(AllocationWalk, GetTaxInformation) {
    const std::string path = profile_.Path();
    WalkTextExport([&](char* buffer) { return GetTaxInformation(path.c_str(), buffer); }, {""});
}

TEST_F(AllocationWalk, GetCountryName) {
    WalkTextExport([](char* buffer) { return GetCountryName(1068, buffer); }, {});
}

}  // namespace
}  // namespace vexmor::test
