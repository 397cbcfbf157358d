// Names and values far longer than any a profile needs, through every export
// that reads the profile: a section or key name past 32 766 bytes is never
// found, the same on every build, and nothing crashes. (The Windows profile
// functions cannot be handed such a name; the builds' records are compared
// on the same profiles by builds_give_identical_records.)
#include <cstring>
#include <string>
#include <vector>

#include "contacts/record_expectations.h"
#include "support/exports.h"
#include "support/long_name_profiles.h"
#include "support/temp_files.h"

namespace vexmor::test {
namespace {

constexpr std::size_t kLongestName = 32766;

class LongNames : public ExportsTest, public ::testing::WithParamInterface<LongNameRow> {
protected:
    InternationalData Record(uint32_t country, const std::string& path) {
        InternationalData record;
        std::memset(&record, 0xFF, sizeof record);
        EXPECT_EQ(getInternationalData_(country, path.c_str(), &record), 1);
        return record;
    }
    // The sized call into a buffer that takes the whole text.
    std::string WebSiteEx(uint32_t country, const std::string& path, std::size_t length) {
        std::string buffer(length + 1, '\x7F');
        EXPECT_EQ(getWebSiteEx_(country, path.c_str(), buffer.data(), static_cast<uint32_t>(buffer.size())),
                  static_cast<int32_t>(length + 1));
        return buffer.c_str();
    }
    std::string TaxInformationEx(const std::string& path, std::size_t length) {
        std::string buffer(length + 1, '\x7F');
        EXPECT_EQ(getTaxInformationEx_(path.c_str(), buffer.data(), static_cast<uint32_t>(buffer.size())),
                  static_cast<int32_t>(length + 1));
        return buffer.c_str();
    }
};

TEST_P(LongNames, AreFoundUpToTheLimitAndNeverPastIt) {
    const LongNameRow& row = GetParam();
    const TempProfile file(LongNameProfile(row));
    const std::string& path = file.Path();

    // What each part gives where it counts.
    std::string usaSite = "https://www.example.com/", germanySite = VEXMOR_DEFAULT_WEBSITE;
    std::string austriaSite = VEXMOR_DEFAULT_WEBSITE, tax = "VAT", austriaPhone = "01 5550 201";
    Number germanyPhone{"Long GmbH", 1080, 1, 0, "030 5550 100", ""};
    const Number fromAustria{"Short AG", 1014, 0, 0, "01 5550 200", "00 43 "};
    switch (row.part) {
        case LongPart::WebSiteKey:
            if (row.length <= kLongestName) usaSite = germanySite = LongWebSite(row.length);
            break;
        case LongPart::OfficeName:
            if (row.length + std::strlen("Office") > kLongestName) germanyPhone = fromAustria;
            break;
        case LongPart::OfficeKey: break;
        case LongPart::Value:
            // A value keeps its first 259 bytes, wherever it stands.
            austriaSite = "https://value.example/";
            tax = LongText("VAT ", 259, 't');
            austriaPhone = LongNumber(259);
            break;
    }

    for (const std::string& text : {usaSite, germanySite, austriaSite}) ASSERT_FALSE(text.empty());
    const uint32_t countries[] = {1222, 1080, 1014};
    const std::string* sites[] = {&usaSite, &germanySite, &austriaSite};
    for (std::size_t i = 0; i < std::size(countries); ++i) {
        SCOPED_TRACE(countries[i]);
        EXPECT_EQ(WebSite(countries[i], path.c_str()), *sites[i]);
        EXPECT_EQ(WebSiteEx(countries[i], path, sites[i]->size()), *sites[i]);
        EXPECT_TRUE(FieldHolds(Record(countries[i], path).WebSite, *sites[i]));
    }
    EXPECT_EQ(TaxInformation(path.c_str()), tax);
    EXPECT_EQ(TaxInformationEx(path, tax.size()), tax);

    const InternationalData germany = Record(1080, path), austria = Record(1014, path);
    ExpectNumber(germany.Registration.Phone, germanyPhone, "Germany's phone");
    ExpectNumber(austria.Registration.Phone, {"Short AG", 1014, 1, 0, austriaPhone, ""}, "Austria's phone");
    EXPECT_TRUE(FieldHolds(germany.TaxInformation, tax));

    // The list call reads the profile once and answers each country as the
    // single call does, an identifier outside the table left untouched.
    const std::vector<uint32_t> ids(std::begin(kLongNameCountries), std::end(kLongNameCountries));
    std::vector<InternationalData> list(ids.size());
    std::memset(list.data(), 0xFF, list.size() * sizeof list[0]);
    int32_t known = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        InternationalData single;
        std::memset(&single, 0xFF, sizeof single);
        known += getInternationalData_(ids[i], path.c_str(), &single);
        list.push_back(single);
    }
    ASSERT_EQ(getInternationalDataList_(path.c_str(), ids.data(), static_cast<uint32_t>(ids.size()), list.data()),
              known);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(std::memcmp(&list[i], &list[ids.size() + i], sizeof list[i]), 0) << "country " << ids[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LongNames, ::testing::ValuesIn(kLongNameRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexmor::test
