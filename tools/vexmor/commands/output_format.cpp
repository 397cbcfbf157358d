#include "vexmor/commands/output_format.h"

#include <algorithm>
#include <iostream>

#include "vexmor/commands/report_output.h"

namespace vexmor::tool {
namespace {

struct ListedCommand {
    std::string command;
    std::vector<std::pair<std::string, ToTerminal>> rows;
};

// In the order the commands were added, as --help lists them.
std::vector<ListedCommand>& Listed() {
    static std::vector<ListedCommand> listed;
    return listed;
}

}  // namespace

void ListFormatRows(const std::string& command, std::vector<std::pair<std::string, ToTerminal>> rows) {
    std::vector<ListedCommand>& listed = Listed();
    const auto known = std::find_if(listed.begin(), listed.end(),
                                    [&command](const ListedCommand& entry) { return entry.command == command; });
    if (known != listed.end()) {
        known->rows = std::move(rows);
    } else {
        listed.push_back({command, std::move(rows)});
    }
}

void WriteFormatRows(std::ostream& out) {
    for (const ListedCommand& entry : Listed()) {
        for (const auto& [name, terminal] : entry.rows) {
            out << entry.command << ' ' << name << ' ' << (terminal == ToTerminal::Yes ? "yes" : "no") << '\n';
        }
    }
}

bool FormatMayGoTo(std::string_view name, ToTerminal terminal, const std::string& output) {
    if (terminal == ToTerminal::Yes || !OutputIsTerminal(output)) return true;
    std::cerr << "vexmor: --format " << name << " is not for a terminal: write it to a file with -o, or pipe it\n";
    return false;
}

}  // namespace vexmor::tool
