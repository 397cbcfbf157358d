// What the fuzz programs share: a check that stops the run with a message (a
// failed invariant is a finding like any sanitizer report), guarded buffers
// and a profile file of the process's own in the temporary folder.
#ifndef VEXMOR_FUZZ_FUZZ_SUPPORT_H
#define VEXMOR_FUZZ_FUZZ_SUPPORT_H

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// libFuzzer saves the input and reports the abort as a crash.
#define FUZZ_CHECK(condition, ...)                                                                   \
    do {                                                                                             \
        if (!(condition)) {                                                                          \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n  ", __FILE__, __LINE__, #condition); \
            std::fprintf(stderr, __VA_ARGS__);                                                       \
            std::fprintf(stderr, "\n");                                                              \
            std::abort();                                                                            \
        }                                                                                            \
    } while (false)

namespace vexmor::fuzz {

// A buffer of `size` bytes for the library to write into, prefilled with a
// pattern and followed by guard bytes of the same pattern, so that bytes left
// alone and bytes written past the end both show.
class GuardedBuffer {
public:
    static constexpr std::size_t kGuard = 16;
    static constexpr char kFill = '\xA5';

    explicit GuardedBuffer(std::size_t size) : size_(size), bytes_(size + kGuard, kFill) {}

    char* data() { return bytes_.data(); }
    const char* data() const { return bytes_.data(); }
    std::size_t size() const { return size_; }
    char operator[](std::size_t i) const { return bytes_[i]; }

    bool GuardIntact() const {
        for (std::size_t i = size_; i < bytes_.size(); ++i) {
            if (bytes_[i] != kFill) return false;
        }
        return true;
    }

private:
    std::size_t size_;
    std::vector<char> bytes_;
};

// One file in a folder of this process's own under $TMPDIR (or /tmp), removed
// with the folder when the program ends normally.
class ScratchFile {
public:
    ScratchFile() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vexmor-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        folder_ = pattern;
        path_ = pattern + "/profile.ini";
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Replaces the file's bytes; returns its path.
    const std::string& Write(std::string_view bytes) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path_.c_str());
            std::abort();
        }
        return path_;
    }

private:
    std::string folder_;
    std::string path_;
};

}  // namespace vexmor::fuzz

#endif
