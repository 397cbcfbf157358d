// vexmor check's configuration file, vexmor.toml: the rules a profile
// repository reports (select, ignore), the least severe finding that fails
// (fail-on) and the rules some of its files leave out ([per-file-ignores]).
// Found from a profile's folder upward; the search ends at a folder that
// holds .git, or at the root.
#ifndef VEXMOR_TOOLS_CONFIG_CHECK_CONFIG_H
#define VEXMOR_TOOLS_CONFIG_CHECK_CONFIG_H

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "vexmor/lint/rule_selection.h"
#include "vexmor/lint/rules.h"

namespace vexmor::tool {

inline constexpr const char* kCheckConfigName = "vexmor.toml";

struct CheckConfig {
    std::filesystem::path file;    // "" for none
    std::filesystem::path folder;  // where the per-file patterns start
    std::optional<std::vector<Rule>> select;
    std::vector<Rule> ignore;
    std::optional<Severity> failOn;
    std::vector<std::pair<std::string, std::vector<Rule>>> perFileIgnores;  // pattern, rules
};

// The vexmor.toml nearest to `folder` (absolute): in it or above it; nothing
// when there is none.
std::optional<std::filesystem::path> FindCheckConfigFrom(const std::filesystem::path& folder);

// The vexmor.toml that applies to `profile`: the nearest in its folder or
// above (the current folder's for standard input or a pipe); nothing when
// there is none.
std::optional<std::filesystem::path> FindCheckConfig(const std::string& profile);

// Why a vexmor.toml is of no use, and on which line (0: it cannot be read).
struct ConfigProblem {
    std::uint32_t line = 0;
    std::string message;  // the file's own words, not yet terminal-safe
};

// `file` read and understood, or what is wrong with it; `text` gets the bytes
// read (none when it cannot be).
std::variant<CheckConfig, ConfigProblem> ReadCheckConfig(const std::filesystem::path& file, std::string& text);

// "vexmor: FILE:LINE: message", as vexmor check says it on standard error.
std::string ConfigProblemText(const std::filesystem::path& file, const ConfigProblem& problem);

// The rules the file leaves out for `profile` by its per-file patterns: a
// pattern with a '/' matches the profile's path from the file's folder, one
// without it the profile's file name. None for standard input.
std::vector<Rule> PerFileIgnores(const CheckConfig& config, const std::string& profile);

// The rules reported for `profile`: `select` and `ignore` where given (the
// command line's), else the configuration's, less its per-file ignores; with
// no configuration (null), every rule but those given.
struct RuleChoice {
    std::optional<std::vector<Rule>> select;
    std::optional<std::vector<Rule>> ignore;
};
RuleSelection SelectionFor(const RuleChoice& given, const CheckConfig* config, const std::string& profile);

// The values of --fail-on and of fail-on, in the order --help lists them.
inline constexpr Severity kFailOnSeverities[] = {Severity::Error, Severity::Warning, Severity::Note};

// A severity's name ("error", "warning", "note"), or nothing.
std::optional<Severity> SeverityNamed(std::string_view name);

}  // namespace vexmor::tool

#endif
