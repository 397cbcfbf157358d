#include "vexmor/text/path_glob.h"

namespace vexmor::tool {

bool GlobMatches(std::string_view pattern, std::string_view path) {
    while (!pattern.empty()) {
        if (pattern.starts_with("**")) {
            std::string_view rest = pattern.substr(2);
            // "**/" also matches no folder at all.
            if (rest.starts_with('/') && GlobMatches(rest.substr(1), path)) return true;
            for (std::size_t skip = 0; skip <= path.size(); ++skip) {
                if (GlobMatches(rest, path.substr(skip))) return true;
            }
            return false;
        }
        if (pattern.front() == '*') {
            for (std::size_t skip = 0; skip <= path.size(); ++skip) {
                if (GlobMatches(pattern.substr(1), path.substr(skip))) return true;
                if (skip < path.size() && path[skip] == '/') break;
            }
            return false;
        }
        if (path.empty()) return false;
        const char wanted = pattern.front();
        if (wanted == '?' ? path.front() == '/' : wanted != path.front()) return false;
        pattern.remove_prefix(1);
        path.remove_prefix(1);
    }
    return path.empty();
}

}  // namespace vexmor::tool
