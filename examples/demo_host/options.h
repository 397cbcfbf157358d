// The demo's command line:
//   demo_host [PROFILE] [--select ID] [--exit-after MS] [--dump FILE]
// PROFILE defaults to example.ini beside the program. The last two options
// let a test run it unattended: close after MS milliseconds, and write what
// the dialog shows to FILE whenever the view changes.
#ifndef VEXMOR_DEMO_HOST_OPTIONS_H
#define VEXMOR_DEMO_HOST_OPTIONS_H

#include <cstdint>
#include <optional>
#include <string>

namespace vexmor::demo {

struct Options {
    std::string profilePath;              // empty: example.ini beside the program
    std::uint32_t select = 0;             // handed to FillCountryComboBox; 0: its default
    std::optional<unsigned> exitAfterMs;  // close by itself after this delay
    std::string dumpPath;                 // empty: no dump
};

inline constexpr const char* kUsage = "usage: demo_host [PROFILE] [--select ID] [--exit-after MS] [--dump FILE]";

// Parses argv[1..]; on a bad command line returns nothing and says why.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);

}  // namespace vexmor::demo

#endif
