// A command's --format values in one table, each with its renderer: the
// values CLI11 accepts, the list --help shows and the dispatch all come from
// it, so no name is accepted that has no renderer to take it.
#ifndef VEXMOR_TOOLS_COMMANDS_OUTPUT_FORMAT_H
#define VEXMOR_TOOLS_COMMANDS_OUTPUT_FORMAT_H

#include <CLI/CLI.hpp>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vexmor::tool {

// A row names its renderer: one without it, or with nullptr or {} in its
// place, does not compile.
template <typename Render>
struct OutputFormat {
    constexpr OutputFormat(std::string_view formatName, std::string_view formatHelp, Render formatRender)
        : name(formatName), help(formatHelp), render(formatRender) {}
    OutputFormat(std::string_view, std::string_view, std::nullptr_t) = delete;
    std::string_view name;  // "csv"
    std::string_view help;  // what --help adds in parentheses after the name; "" for nothing
    Render render;
};

// How --help lists the formats: "Output format: text, csv (every field of
// the record) or html".
struct FormatListWording {
    std::string_view lead = "Output format: ";
    std::string_view comma = ", ";
    std::string_view last = " or ";  // before the last name
};

// --format, one of the table's names; the value `format` holds is the
// default, and --help shows it.
template <typename Render, std::size_t N>
void AddFormatOption(CLI::App& command, std::string& format, const OutputFormat<Render> (&formats)[N],
                     const FormatListWording& wording = {}) {
    std::vector<std::string> names;
    std::string description(wording.lead);
    for (const OutputFormat<Render>& row : formats) {
        if (!names.empty()) description += names.size() + 1 == N ? wording.last : wording.comma;
        names.emplace_back(row.name);
        description += row.name;
        if (!row.help.empty()) description += " (" + std::string(row.help) + ")";
    }
    command.add_option("--format", format, description)->check(CLI::IsMember(names))->capture_default_str();
}

// The renderer of `name`. CLI11 lets through only the table's names; any
// other is the tool's own mistake, said rather than rendered as something
// else.
template <typename Render, std::size_t N>
const Render& RendererOf(const OutputFormat<Render> (&formats)[N], std::string_view name) {
    for (const OutputFormat<Render>& row : formats) {
        if (row.name == name) return row.render;
    }
    throw std::logic_error("--format " + std::string(name) + " has no renderer");
}

}  // namespace vexmor::tool

#endif
