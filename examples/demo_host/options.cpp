#include "options.h"

#include <charconv>
#include <string_view>

namespace vexmor::demo {
namespace {

// A whole decimal number that fits the target; no sign, no trailing text.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    return !text.empty() && status == std::errc() && stop == end;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    bool haveProfile = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool takesValue = arg == "--select" || arg == "--exit-after" || arg == "--dump";
        if (takesValue && i + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return std::nullopt;
        }
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return options;
        }
        if (arg == "--select") {
            // 0 asks for the library's default; anything else must name a country.
            const bool parsed = ParseNumber(argv[++i], options.select);
            const std::uint32_t id = options.select & 0xFFFFu;
            if (!parsed || (options.select != 0 && (id < 1000 || id > 1235))) {
                error =
                    std::string("--select wants a country identifier (1000 to 1235, or 0), not \"") + argv[i] + "\"";
                return std::nullopt;
            }
        } else if (arg == "--exit-after") {
            unsigned delay = 0;
            if (!ParseNumber(argv[++i], delay) || delay == 0) {
                error = std::string("--exit-after wants milliseconds above 0, not \"") + argv[i] + "\"";
                return std::nullopt;
            }
            options.exitAfterMs = delay;
        } else if (arg == "--dump") {
            options.dumpPath = argv[++i];
            // A forgotten value must not swallow the next option.
            if (options.dumpPath.empty() || options.dumpPath.starts_with("--")) {
                error = "--dump wants a file name";
                return std::nullopt;
            }
        } else if (arg.starts_with("--") || haveProfile) {
            error = "unexpected argument \"" + std::string(arg) + "\"";
            return std::nullopt;
        } else {
            options.profilePath = arg;
            haveProfile = true;
        }
    }
    return options;
}

}  // namespace vexmor::demo
