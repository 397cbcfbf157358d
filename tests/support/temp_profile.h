// A profile file written for one test and removed after it.
#ifndef VEXMOR_TESTS_SUPPORT_TEMP_PROFILE_H
#define VEXMOR_TESTS_SUPPORT_TEMP_PROFILE_H

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace vexmor::test {

class TempProfile {
public:
    explicit TempProfile(std::string_view bytes) {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("vexmor-test-" + std::to_string(ProcessTag()) + "-" + std::to_string(counter++) + ".ini");
        pathText_ = path_.string();
        Write(bytes);
    }
    ~TempProfile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TempProfile(const TempProfile&) = delete;
    TempProfile& operator=(const TempProfile&) = delete;

    void Write(std::string_view bytes) const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    // The path as the host passes it: a native path of the platform. The text
    // lives as long as the object, so its c_str() may be kept.
    const std::string& Path() const { return pathText_; }

private:
    // Distinguishes test programs that ctest runs side by side.
    static unsigned ProcessTag() {
        static const unsigned tag = std::random_device{}();
        return tag;
    }

    std::filesystem::path path_;
    std::string pathText_;
};

}  // namespace vexmor::test

#endif
