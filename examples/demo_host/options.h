// The demo's command line:
//   demo_host [PROFILE] [--select ID] [--exit-after MS] [--dump FILE] | --help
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
    bool help = false;                    // --help: print the usage and stop
};

inline constexpr const char* kUsage =
    "usage: demo_host [PROFILE] [--select ID] [--exit-after MS] [--dump FILE]\n"
    "  PROFILE          the profile (INI) file; example.ini beside the program when none is given\n"
    "  --select ID      the country to select first (1000 to 1235; 0, the default, selects 1222)\n"
    "  --exit-after MS  close by itself after MS milliseconds\n"
    "  --dump FILE      write what the dialog shows to FILE whenever it changes\n"
    "  --help           print this and stop";

// Parses argv[1..]; on a bad command line returns nothing and says why.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);

}  // namespace vexmor::demo

#endif
