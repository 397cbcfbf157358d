// --color=auto|always|never: whether a text report carries color. Auto colors
// only a terminal, and NO_COLOR (https://no-color.org), set and not empty,
// turns auto off; always colors even then, and even a file.
#ifndef VEXMOR_TOOLS_COMMANDS_COLOR_CHOICE_H
#define VEXMOR_TOOLS_COMMANDS_COLOR_CHOICE_H

#include <CLI/CLI.hpp>
#include <string>

namespace vexmor::tool {

// --color, one of auto, always and never; `choice` holds the default, auto.
void AddColorOption(CLI::App& command, std::string& choice);

// Whether a report written to `output` ("" or "-": standard output, which
// auto asks whether it is a terminal; a file never is) is colored.
bool UseColor(const std::string& choice, const std::string& output);

}  // namespace vexmor::tool

#endif
