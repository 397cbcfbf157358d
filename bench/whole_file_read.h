// The least any reader of a profile must do: get the whole file into memory.
// The benchmarks compare every other figure against this one.
#ifndef VEXMOR_BENCH_WHOLE_FILE_READ_H
#define VEXMOR_BENCH_WHOLE_FILE_READ_H

#include <cstddef>
#include <memory>

namespace vexmor::bench {

struct WholeFile {
    std::unique_ptr<char[]> bytes;  // left uninitialised before the read: no extra pass
    std::size_t size = 0;
};

// Opens the file at `path`, sizes a fresh buffer by the file's size and reads
// the file into it. Returns false when the file cannot be opened or read whole.
bool ReadWholeFile(const char* path, WholeFile& file);

}  // namespace vexmor::bench

#endif
