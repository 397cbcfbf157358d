#include "profile_generator.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <stdexcept>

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

std::string OfficeSection(int office) {
    const std::string id = std::to_string(office);
    std::string text = "\n[OfficeOffice" + id + "]\nOffice=Generated office number " + id +
                       "\nCountry=" + std::to_string(1000 + office % 236) + "\nTax=Tax text of office " + id + "\n";
    for (const char* service : kServices) {
        for (const char* group : kGroups) {
            const std::string prefix = std::string(service) + group;
            const bool local = std::string(group) == "Local";
            text +=
                prefix + "Countries=" + (local ? std::to_string(1000 + office % 236) : ForeignCountries(office)) + "\n";
            for (const char* item : kItems) {
                text += prefix + item + "Number=+1 555 01" + id + " " + item + "\n";
                text += prefix + item + "Free=" + (local ? "1" : "0") + "\n";
            }
            text += prefix + "MailAddress=Office " + id + "|@Department@|" + id + " Example Road|Example City\n";
        }
    }
    return text;
}

// Unique to this process: two benchmark runs at once must neither share nor
// delete each other's files.
const std::string& RunToken() {
    static const std::string kToken = [] {
        std::random_device device;
        return std::to_string(device()) + "-" + std::to_string(device());
    }();
    return kToken;
}

std::string PathFor(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("vexmor-bench-" + RunToken() + "-" + name + ".ini")).string();
}

}  // namespace

void WriteOfficesProfile(int offices, std::ostream& out) {
    out << "[Offices]\n";
    for (int i = 0; i < offices; ++i) out << "Office" << i << "=1\n";
    for (int i = 0; i < offices; ++i) out << OfficeSection(i);
    out << "\n[WebSites]\nhttps://www.example.com/=0\n[SalesInformation]\nTaxRates=Generated tax text\n";
}

std::string GenerateWebSitesProfile() {
    std::string text = "[WebSites]\n";
    for (int country = 1235; country >= 1000; --country) {
        text += "https://www.example.com/country/" + std::to_string(country) + "/=" + std::to_string(country) + "\n";
    }
    return text;
}

ProfileFile::ProfileFile(const std::string& name, const std::string& text) : path_(PathFor(name)), size_(text.size()) {
    std::ofstream(path_, std::ios::binary) << text;
}

ProfileFile::ProfileFile(const std::string& name, const std::function<void(std::ostream&)>& write)
    : path_(PathFor(name)), size_(0) {
    std::ofstream out(path_, std::ios::binary);
    write(out);
    out.close();
    // A half-written profile would make every figure measured on it meaningless.
    if (!out) throw std::runtime_error("cannot write " + path_);
    size_ = static_cast<std::size_t>(std::filesystem::file_size(path_));
}

ProfileFile::~ProfileFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

}  // namespace vexmor::bench
