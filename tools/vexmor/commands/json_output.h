// JSON as every command prints it.
#ifndef VEXMOR_TOOLS_COMMANDS_JSON_OUTPUT_H
#define VEXMOR_TOOLS_COMMANDS_JSON_OUTPUT_H

#include <nlohmann/json.hpp>
#include <string>

namespace vexmor::tool {

// `document` indented by two, with a line end. Profile texts are 8-bit bytes
// in any code page: bytes that are no UTF-8 become U+FFFD. nlohmann-json
// escapes C0 controls; the other characters TerminalSafe escapes (DEL, C1
// controls, the bidirectional controls), which it writes as they are, are
// escaped here too (\u007f, \u009b, \u202e): the same JSON to a parser, and
// nothing a terminal acts on.
std::string JsonText(const nlohmann::json& document);

}  // namespace vexmor::tool

#endif
