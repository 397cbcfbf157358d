// The few colors the tool's text reports use on a terminal: SGR sequences of
// our own around text that is already terminal-safe.
#ifndef VEXMOR_TOOLS_TEXT_TERMINAL_COLOR_H
#define VEXMOR_TOOLS_TEXT_TERMINAL_COLOR_H

#include <string>
#include <string_view>

namespace vexmor::tool {

enum class Hue {
    Red,     // an error, a removed line, an old value
    Yellow,  // a warning
    Cyan,    // a note
    Green,   // an added line, a new value
};

// `safe` in `hue` when `on`, else `safe` as it is; bold for Red and Yellow,
// which name what fails.
inline std::string Colored(std::string_view safe, Hue hue, bool on) {
    if (!on) return std::string(safe);
    constexpr std::string_view kStart[] = {"\x1b[1;31m", "\x1b[1;33m", "\x1b[36m", "\x1b[32m"};
    return std::string(kStart[static_cast<int>(hue)]) + std::string(safe) + "\x1b[0m";
}

}  // namespace vexmor::tool

#endif
