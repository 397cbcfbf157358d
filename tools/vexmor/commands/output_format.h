// A command's --format values in one table, each with its renderer: the
// values CLI11 accepts, the list --help shows and the dispatch all come from
// it, so no name is accepted that has no renderer to take it.
#ifndef VEXMOR_TOOLS_COMMANDS_OUTPUT_FORMAT_H
#define VEXMOR_TOOLS_COMMANDS_OUTPUT_FORMAT_H

#include <CLI/CLI.hpp>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexmor::tool {

// Whether a format's report may reach a terminal. Yes: whatever it quotes of a
// profile, a path or an argument is made safe for one (every such row is run
// over hostile bytes by tool_every_format_row_is_terminal_safe). No: it is
// never written to a terminal, which RendererFor refuses.
enum class ToTerminal : bool { No, Yes };

// A row names whether it reaches a terminal and its renderer: one without
// either, or with nullptr or {} for the renderer, does not compile.
template <typename Render>
struct OutputFormat {
    constexpr OutputFormat(std::string_view formatName, std::string_view formatHelp, ToTerminal formatTerminal,
                           Render formatRender)
        : name(formatName), help(formatHelp), terminal(formatTerminal), render(formatRender) {}
    OutputFormat(std::string_view, std::string_view, ToTerminal, std::nullptr_t) = delete;
    std::string_view name;  // "csv"
    std::string_view help;  // what --help adds in parentheses after the name; "" for nothing
    ToTerminal terminal;
    Render render;
};

// How --help lists the formats: "Output format: text, csv (every field of
// the record) or html".
struct FormatListWording {
    std::string_view lead = "Output format: ";
    std::string_view comma = ", ";
    std::string_view last = " or ";  // before the last name
};

// Keeps a command's rows for WriteFormatRows; a command added again replaces
// its rows.
void ListFormatRows(const std::string& command, std::vector<std::pair<std::string, ToTerminal>> rows);

// Every command's rows as AddFormatOption met them, in that order, one
// "COMMAND FORMAT yes|no" a line (yes: it may reach a terminal): what
// `vexmor --format-rows` answers, undocumented, for the build's bash
// completion and the tests.
void WriteFormatRows(std::ostream& out);

// --format, one of the table's names; the value `format` holds is the
// default, and --help shows it.
template <typename Render, std::size_t N>
void AddFormatOption(CLI::App& command, std::string& format, const OutputFormat<Render> (&formats)[N],
                     const FormatListWording& wording = {}) {
    std::vector<std::string> names;
    std::vector<std::pair<std::string, ToTerminal>> listed;
    std::string description(wording.lead);
    for (const OutputFormat<Render>& row : formats) {
        if (!names.empty()) description += names.size() + 1 == N ? wording.last : wording.comma;
        names.emplace_back(row.name);
        listed.emplace_back(row.name, row.terminal);
        description += row.name;
        if (!row.help.empty()) description += " (" + std::string(row.help) + ")";
    }
    command.add_option("--format", format, description)->check(CLI::IsMember(names))->capture_default_str();
    ListFormatRows(command.get_name(), std::move(listed));
}

// False, having said why on standard error, for a row that never reaches a
// terminal when `output` (-o's value; "" or "-" for standard output) is one.
bool FormatMayGoTo(std::string_view name, ToTerminal terminal, const std::string& output);

// The renderer of `name`, for a report to `output`; null after saying why
// when the row may not be written there (FormatMayGoTo). CLI11 lets through
// only the table's names; any other is the tool's own mistake, said rather
// than rendered as something else.
template <typename Render, std::size_t N>
const Render* RendererFor(const OutputFormat<Render> (&formats)[N], std::string_view name, const std::string& output) {
    for (const OutputFormat<Render>& row : formats) {
        if (row.name == name) return FormatMayGoTo(name, row.terminal, output) ? &row.render : nullptr;
    }
    throw std::logic_error("--format " + std::string(name) + " has no renderer");
}

}  // namespace vexmor::tool

#endif
