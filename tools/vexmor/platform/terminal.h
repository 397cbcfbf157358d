// Whether text goes to a person at a terminal (a console on Windows), where
// colours are drawn and nothing raw may reach.
#ifndef VEXMOR_TOOLS_PLATFORM_TERMINAL_H
#define VEXMOR_TOOLS_PLATFORM_TERMINAL_H

#include <string>

namespace vexmor::tool {

bool StandardOutputIsTerminal();

// Whether the file `path` (UTF-8) names is a terminal; only a device is
// opened to ask (a FIFO would wait for a reader).
bool PathIsTerminal(const std::string& path);

}  // namespace vexmor::tool

#endif
