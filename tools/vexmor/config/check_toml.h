// The part of TOML that vexmor.toml is written in, read by hand: comments,
// `key = value` with a bare or a quoted key, values that are one-line strings
// (basic or literal) or arrays of them (over several lines too), and [table]
// headers. Anything else is refused with its line, never read as something
// it is not.
#ifndef VEXMOR_TOOLS_CONFIG_CHECK_TOML_H
#define VEXMOR_TOOLS_CONFIG_CHECK_TOML_H

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexmor::tool {

struct TomlValue {
    std::uint32_t line = 0;  // 1-based, where the value starts
    bool isArray = false;
    std::vector<std::string> strings;  // a string alone is the one element
};

struct TomlEntry {
    std::string key;
    TomlValue value;
};

struct TomlTable {
    std::string name;        // "" for the keys above the first header
    std::uint32_t line = 0;  // of the header; 0 for the top
    std::vector<TomlEntry> entries;
};

// What TOML text the subset refuses, and where.
class TomlError : public std::runtime_error {
public:
    TomlError(std::uint32_t line, const std::string& what) : std::runtime_error(what), line_(line) {}
    std::uint32_t Line() const { return line_; }

private:
    std::uint32_t line_;
};

// The tables of `text`, the top one first, each in file order. Throws
// TomlError for what the subset does not read, and for what TOML forbids: a
// key or a table defined twice, a string left open.
std::vector<TomlTable> ParseTomlSubset(std::string_view text);

}  // namespace vexmor::tool

#endif
