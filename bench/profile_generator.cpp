#include "profile_generator.h"

#include <filesystem>
#include <fstream>

namespace vexmor::bench {
namespace {

const char* const kServices[] = {"Registration", "InstantSales"};
const char* const kGroups[] = {"Local", "Foreign"};
const char* const kItems[] = {"Modem", "Phone", "Fax", "Help"};

std::string ForeignCountries(int office) {
    std::string list;
    for (int country = 1000 + office % 4; country <= 1235; country += 4) {
        if (!list.empty()) list += '|';
        list += std::to_string(country);
    }
    return list.substr(0, 250);
}

}  // namespace

std::string GenerateOfficesProfile(int offices) {
    std::string text = "[Offices]\n";
    for (int i = 0; i < offices; ++i) text += "Office" + std::to_string(i) + "=1\n";
    for (int i = 0; i < offices; ++i) {
        const std::string id = std::to_string(i);
        text += "\n[OfficeOffice" + id + "]\nOffice=Generated office number " + id +
                "\nCountry=" + std::to_string(1000 + i % 236) + "\nTax=Tax text of office " + id + "\n";
        for (const char* service : kServices) {
            for (const char* group : kGroups) {
                const std::string prefix = std::string(service) + group;
                const bool local = std::string(group) == "Local";
                text += prefix + "Countries=" + (local ? std::to_string(1000 + i % 236) : ForeignCountries(i)) + "\n";
                for (const char* item : kItems) {
                    text += prefix + item + "Number=+1 555 01" + id + " " + item + "\n";
                    text += prefix + item + "Free=" + (local ? "1" : "0") + "\n";
                }
                text += prefix + "MailAddress=Office " + id + "|@Department@|" + id + " Example Road|Example City\n";
            }
        }
    }
    text += "\n[WebSites]\nhttps://www.example.com/=0\n[SalesInformation]\nTaxRates=Generated tax text\n";
    return text;
}

std::string GenerateWebSitesProfile() {
    std::string text = "[WebSites]\n";
    for (int country = 1235; country >= 1000; --country) {
        text += "https://www.example.com/country/" + std::to_string(country) + "/=" + std::to_string(country) + "\n";
    }
    return text;
}

ProfileFile::ProfileFile(const std::string& name, const std::string& text)
    : path_((std::filesystem::temp_directory_path() / ("vexmor-bench-" + name + ".ini")).string()), size_(text.size()) {
    std::ofstream(path_, std::ios::binary) << text;
}

ProfileFile::~ProfileFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

}  // namespace vexmor::bench
