// A folder of its own in the temporary directory for one test, removed with
// everything in it afterwards. POSIX only: the portable build's tests use it
// for files, links, FIFOs and folders that a test lays out.
#ifndef VEXMOR_TESTS_SUPPORT_TEMP_FOLDER_H
#define VEXMOR_TESTS_SUPPORT_TEMP_FOLDER_H

#include <stdlib.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace vexmor::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexmor-profile-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    std::string Write(const std::string& name, std::string_view bytes) const {
        const std::string path = Path(name);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        EXPECT_TRUE(out.good()) << "cannot write " << path;
        return path;
    }

private:
    std::filesystem::path folder_;
};

}  // namespace vexmor::test

#endif
