// Windows: the C runtime's stdio in binary mode, so that no line ending is
// translated and the bytes read are the bytes on disk.
#include <cstdio>

#include "whole_file_read.h"

namespace vexmor::bench {

bool ReadWholeFile(const char* path, WholeFile& file) {
    std::FILE* stream = std::fopen(path, "rb");
    if (stream == nullptr) return false;
    bool whole = std::fseek(stream, 0, SEEK_END) == 0;
    const long size = whole ? std::ftell(stream) : -1;
    whole = size >= 0 && std::fseek(stream, 0, SEEK_SET) == 0;
    if (whole) {
        file.size = static_cast<std::size_t>(size);
        file.bytes = std::make_unique_for_overwrite<char[]>(file.size);
        whole = std::fread(file.bytes.get(), 1, file.size, stream) == file.size;
    }
    std::fclose(stream);
    return whole;
}

}  // namespace vexmor::bench
