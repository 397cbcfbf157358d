// Files that a test writes, in a folder of its own in the temporary directory,
// removed with everything in it afterwards. Every folder has a new name, as
// Wine keeps profile files it has read: a path is never reused for other bytes.
#ifndef VEXMOR_TESTS_SUPPORT_TEMP_FILES_H
#define VEXMOR_TESTS_SUPPORT_TEMP_FILES_H

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace vexmor::test {

// Writes `bytes` as the whole file at `path`, truncating what it held.
inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    EXPECT_TRUE(out.good()) << "cannot write " << path;
}

class TempFolder {
public:
    TempFolder() {
        static std::atomic<unsigned> counter{0};
        // The tag tells apart test programs that ctest runs side by side.
        static const unsigned kTag = std::random_device{}();
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            folder_ = base / ("vexmor-test-" + std::to_string(kTag) + "-" + std::to_string(counter++));
            std::error_code error;
            if (std::filesystem::create_directory(folder_, error)) return;
        }
        std::abort();  // no test can run without its files
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The path of `name` in the folder, as a native path of the platform.
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // Writes `bytes` as the whole file `name`; answers its path.
    std::string Write(const std::string& name, std::string_view bytes) const {
        const std::string path = Path(name);
        WriteFile(path, bytes);
        return path;
    }

private:
    std::filesystem::path folder_;
};

// One profile file, alone in a folder of its own.
class TempProfile {
public:
    explicit TempProfile(std::string_view bytes) : path_(folder_.Write("profile.ini", bytes)) {}

    // The path as the host passes it. The text lives as long as the object,
    // so its c_str() may be kept.
    const std::string& Path() const { return path_; }

private:
    TempFolder folder_;
    std::string path_;
};

}  // namespace vexmor::test

#endif
