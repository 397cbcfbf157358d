#include "vexmor/commands/color_choice.h"

#include <cstdlib>
#include <vector>

#include "vexmor/platform/terminal.h"

namespace vexmor::tool {

void AddColorOption(CLI::App& command, std::string& choice) {
    choice = "auto";
    command
        .add_option("--color", choice,
                    "Color the report: auto (on a terminal, unless NO_COLOR is set), always or never")
        ->check(CLI::IsMember(std::vector<std::string>{"auto", "always", "never"}))
        ->capture_default_str();
}

bool UseColor(const std::string& choice, const std::string& output) {
    if (choice == "always") return true;
    if (choice == "never") return false;
    const char* noColor = std::getenv("NO_COLOR");
    if (noColor != nullptr && *noColor != '\0') return false;
    return (output.empty() || output == "-") && StandardOutputIsTerminal();
}

}  // namespace vexmor::tool
