// File name patterns, as a configuration file's per-file settings name the
// files they are for.
#ifndef VEXMOR_TOOLS_TEXT_PATH_GLOB_H
#define VEXMOR_TOOLS_TEXT_PATH_GLOB_H

#include <string_view>

namespace vexmor::tool {

// Whether `path` ('/' between its folders) matches `pattern`: '*' stands for
// any characters but '/', '?' for one character but '/', "**" for any
// characters with '/' (so "**/" for any folders, none included); every other
// character for itself.
bool GlobMatches(std::string_view pattern, std::string_view path);

}  // namespace vexmor::tool

#endif
