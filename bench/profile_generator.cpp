#include "profile_generator.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <stdexcept>

#include "contacts/office_keys.h"

namespace vexmor::bench {
namespace {

std::string ForeignCountries(int office) {
    std::string list;
    for (int country = 1000 + office % 4; country <= 1235; country += 4) {
        if (!list.empty()) list += '|';
        list += std::to_string(country);
    }
    return list.substr(0, 250);
}

// Every key of an office section, in the order the library reads them.
std::string OfficeSection(int office) {
    const std::string id = std::to_string(office);
    std::string text = "\n[OfficeOffice" + id + "]\n";
    for (const OfficeKeyInfo& key : kOfficeKeys) {
        const bool local = key.group >= 0 && kOfficeGroupsOfService[key.group % kGroupsPerService].local != 0;
        const std::string item = key.item >= 0 && key.group >= 0
                                     ? std::string(OfficeWordText(kOfficeContacts[key.item].word))
                                     : std::string();
        text += std::string(key.Name()) + "=";
        switch (key.kind) {
            case OfficeKeyKind::OfficeName: text += "Generated office number " + id; break;
            case OfficeKeyKind::Country: text += std::to_string(1000 + office % 236); break;
            case OfficeKeyKind::Tax: text += "Tax text of office " + id; break;
            case OfficeKeyKind::Countries:
                text += local ? std::to_string(1000 + office % 236) : ForeignCountries(office);
                break;
            case OfficeKeyKind::Number: text += "+1 555 01" + id + " " + item; break;
            case OfficeKeyKind::Free: text += local ? "1" : "0"; break;
            case OfficeKeyKind::Address:
                text += "Office " + id + "|@Department@|" + id + " Example Road|Example City";
                break;
        }
        text += "\n";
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
