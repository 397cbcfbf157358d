// GetInternationalDataList against GetInternationalData: for every country,
// the identifiers outside the table and those with high bits set, on the
// shipped example and the profiles the builds are compared on, the list's
// records are the single calls' records byte for byte, and its answer counts
// the countries of the table.
#include <cstring>
#include <string>
#include <vector>

#include "support/exports.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

constexpr unsigned char kFill = 0x5A;

// Every country, then identifiers outside the table and high bits.
std::vector<uint32_t> EveryIdentifier() {
    std::vector<uint32_t> ids;
    for (uint32_t id = 1000; id <= 1235; ++id) ids.push_back(id);
    for (uint32_t id : {0u, 999u, 1236u, 66758u, 65536u + 1080u, 1080u}) ids.push_back(id);
    return ids;
}

std::size_t InTable(const std::vector<uint32_t>& ids) {
    std::size_t count = 0;
    for (uint32_t id : ids) count += ((id & 0xFFFFu) >= 1000 && (id & 0xFFFFu) <= 1235) ? 1 : 0;
    return count;
}

bool Untouched(const InternationalData& record) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i) {
        if (bytes[i] != kFill) return false;
    }
    return true;
}

class InternationalDataList : public ExportsTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The list's records and answer, then each single call's, compared.
    void ExpectListEqualsSingles(const char* path, const std::vector<uint32_t>& ids) {
        std::vector<InternationalData> list(ids.size());
        std::memset(list.data(), kFill, list.size() * sizeof(InternationalData));
        const int32_t filled =
            getInternationalDataList_(path, ids.data(), static_cast<uint32_t>(ids.size()), list.data());
        EXPECT_EQ(filled, static_cast<int32_t>(InTable(ids))) << path;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            InternationalData single;
            std::memset(&single, kFill, sizeof single);
            const int32_t result = getInternationalData_(ids[i], path, &single);
            ASSERT_EQ(std::memcmp(&list[i], &single, sizeof single), 0) << path << ": country " << ids[i];
            if (result == 0) {
                EXPECT_TRUE(Untouched(list[i])) << "country " << ids[i];
            }
        }
    }
};

TEST_P(InternationalDataList, EqualsTheSingleCallsForEveryCountry) {
    ExpectListEqualsSingles(GetParam(), EveryIdentifier());
}

// Copied beside the test program, so that every build finds them by a
// relative path (Wine maps the current folder, not the whole Unix tree).
INSTANTIATE_TEST_SUITE_P(Corpus, InternationalDataList,
                         ::testing::Values("corpus/example.ini", "corpus/precedence.ini", "corpus/written_by_hand.ini"),
                         [](const auto& info) {
                             const std::string path = info.param;
                             return path.substr(7, path.size() - 11);
                         });

class InternationalDataListCalls : public ExportsTest {};

// A missing profile gets the built-in office, as each single call does.
TEST_F(InternationalDataListCalls, AMissingProfileAnswersAsTheSingleCalls) {
    TempProfile gone("");
    const std::string missing = gone.Path() + ".absent";
    const std::vector<uint32_t> ids = {1222, 1080, 1038};
    std::vector<InternationalData> list(ids.size());
    std::memset(list.data(), kFill, list.size() * sizeof(InternationalData));
    ASSERT_EQ(getInternationalDataList_(missing.c_str(), ids.data(), 3, list.data()), 3);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        InternationalData single;
        std::memset(&single, kFill, sizeof single);
        ASSERT_EQ(getInternationalData_(ids[i], missing.c_str(), &single), 1);
        EXPECT_EQ(std::memcmp(&list[i], &single, sizeof single), 0) << "country " << ids[i];
    }
}

// Nothing to fill, or nowhere to put it: 0, and no record touched.
TEST_F(InternationalDataListCalls, RejectedCallsAnswerZeroAndTouchNothing) {
    TempProfile profile("[WebSites]\nhttps://www.example.com/=0\n");
    const char* path = profile.Path().c_str();
    const uint32_t ids[] = {1080, 1222};
    const uint32_t outside[] = {0, 999, 1236};
    struct Row {
        const char* name;
        const char* path;
        const uint32_t* ids;
        uint32_t count;
        bool records;
    };
    const Row rows[] = {
        {"count 0", path, ids, 0, true},
        {"null path", nullptr, ids, 2, true},
        {"null identifiers", path, nullptr, 2, true},
        {"null records", path, ids, 2, false},
        {"no country of the table", path, outside, 3, true},
    };
    for (const Row& row : rows) {
        InternationalData records[3];
        std::memset(records, kFill, sizeof records);
        EXPECT_EQ(getInternationalDataList_(row.path, row.ids, row.count, row.records ? records : nullptr), 0)
            << row.name;
        for (const InternationalData& record : records) EXPECT_TRUE(Untouched(record)) << row.name;
    }
}

}  // namespace
}  // namespace vexmor::test
