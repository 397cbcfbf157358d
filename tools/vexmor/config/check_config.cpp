#include "vexmor/config/check_config.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "vexmor/config/check_paths.h"
#include "vexmor/config/check_toml.h"
#include "vexmor/config/files_read.h"
#include "vexmor/lint/rule_lookup.h"
#include "vexmor/platform/file_streams.h"
#include "vexmor/text/edit_distance.h"
#include "vexmor/text/path_glob.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

constexpr const char* kSelect = "select";
constexpr const char* kIgnore = "ignore";
constexpr const char* kFailOn = "fail-on";
constexpr const char* kPerFileIgnores = "per-file-ignores";

// A mistake in the file, with its line.
class ConfigError {
public:
    ConfigError(std::uint32_t line, std::string what) : line_(line), what_(std::move(what)) {}
    std::uint32_t Line() const { return line_; }
    const std::string& What() const { return what_; }

private:
    std::uint32_t line_;
    std::string what_;
};

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// ", did you mean 'select'?" when `typed` is a slip of one of `known`.
std::string Suggestion(std::string_view typed, std::initializer_list<const char*> known) {
    for (const char* name : known) {
        if (EditDistance(Lower(typed), name) <= 2) return "; did you mean " + Quoted(name) + "?";
    }
    return "";
}

std::vector<Rule> Rules(const TomlEntry& entry) {
    if (!entry.value.isArray)
        throw ConfigError(entry.value.line,
                          Quoted(entry.key) + " takes an array of rule codes, such as [\"unknown-key\"]");
    std::vector<Rule> rules;
    for (const std::string& code : entry.value.strings) {
        const RuleInfo* rule = RuleNamed(code);
        if (rule == nullptr) throw ConfigError(entry.value.line, Quoted(entry.key) + ": " + UnknownRuleMessage(code));
        rules.push_back(rule->rule);
    }
    return rules;
}

void ReadTop(const TomlTable& top, CheckConfig& config) {
    for (const TomlEntry& entry : top.entries) {
        if (entry.key == kSelect) {
            config.select = Rules(entry);
        } else if (entry.key == kIgnore) {
            config.ignore = Rules(entry);
        } else if (entry.key == kFailOn) {
            const std::optional<Severity> severity =
                entry.value.isArray ? std::nullopt : SeverityNamed(entry.value.strings.front());
            if (!severity) {
                std::string names;
                for (Severity named : kFailOnSeverities) {
                    names += std::string(names.empty()             ? ""
                                         : named == Severity::Note ? " and "
                                                                   : ", ") +
                             '"' + SeverityName(named) + '"';
                }
                throw ConfigError(entry.value.line, Quoted(kFailOn) + " is one of " + names);
            }
            config.failOn = severity;
        } else {
            throw ConfigError(entry.value.line, Quoted(entry.key) + " is no setting of " + kCheckConfigName + " (" +
                                                    kSelect + ", " + kIgnore + ", " + kFailOn + ", [" +
                                                    kPerFileIgnores + "])" +
                                                    Suggestion(entry.key, {kSelect, kIgnore, kFailOn}));
        }
    }
}

CheckConfig Interpret(const std::vector<TomlTable>& tables) {
    CheckConfig config;
    ReadTop(tables.front(), config);
    for (std::size_t i = 1; i < tables.size(); ++i) {
        const TomlTable& table = tables[i];
        if (table.name != kPerFileIgnores) {
            throw ConfigError(table.line, "[" + table.name + "] is no table of " + kCheckConfigName + " ([" +
                                              kPerFileIgnores + "] is)" + Suggestion(table.name, {kPerFileIgnores}));
        }
        for (const TomlEntry& entry : table.entries) config.perFileIgnores.emplace_back(entry.key, Rules(entry));
    }
    return config;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// The file's bytes; nothing, with errno set, when it cannot be read.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    const int fd = OpenForReading(Utf8Of(file));
    if (fd < 0) {
        const int error = errno;
        NoteFileRead(Utf8Of(file), ShownPath(file), "configuration");
        errno = error;
        return std::nullopt;
    }
    NoteFileReadAt(fd, ShownPath(file), "configuration");
    std::string text;
    char piece[4096];
    for (;;) {
        const long got = ReadSome(fd, piece, sizeof piece);
        if (got <= 0) {
            const int error = errno;
            CloseDescriptor(fd);
            errno = error;
            if (got < 0) return std::nullopt;
            return text;
        }
        text.append(piece, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::optional<Severity> SeverityNamed(std::string_view name) {
    for (Severity severity : kFailOnSeverities) {
        if (name == SeverityName(severity)) return severity;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> FindCheckConfigFrom(const std::filesystem::path& folder) {
    for (std::filesystem::path at = folder;; at = at.parent_path()) {
        const std::filesystem::path candidate = at / kCheckConfigName;
        if (Exists(candidate)) return candidate;
        // The top of a repository (.git, a folder or a worktree's file) or of the file system.
        if (Exists(at / ".git") || at == at.root_path() || !at.has_parent_path()) return std::nullopt;
    }
}

std::optional<std::filesystem::path> FindCheckConfig(const std::string& profile) {
    return FindCheckConfigFrom(IsRegularProfile(profile) ? AbsolutePath(PathOfUtf8(profile)).parent_path()
                                                         : AbsolutePath("."));
}

std::variant<CheckConfig, ConfigProblem> ReadCheckConfig(const std::filesystem::path& file, std::string& text) {
    text.clear();
    std::optional<std::string> read = ReadWhole(file);
    if (!read) return ConfigProblem{0, std::string("cannot be read: ") + std::strerror(errno)};
    text = std::move(*read);
    try {
        CheckConfig config = Interpret(ParseTomlSubset(text));
        config.file = AbsolutePath(file);
        config.folder = config.file.parent_path();
        return config;
    } catch (const TomlError& error) {
        return ConfigProblem{error.Line(), error.what()};
    } catch (const ConfigError& error) {
        return ConfigProblem{error.Line(), error.What()};
    }
}

std::string ConfigProblemText(const std::filesystem::path& file, const ConfigProblem& problem) {
    std::string text = "vexmor: " + TerminalSafe(ShownPath(file));
    if (problem.line != 0) text += ':' + std::to_string(problem.line);
    return text + ": " + TerminalSafe(problem.message);
}

std::vector<Rule> PerFileIgnores(const CheckConfig& config, const std::string& profile) {
    std::vector<Rule> rules;
    if (profile == "-" || config.perFileIgnores.empty()) return rules;
    const std::filesystem::path absolute = AbsolutePath(PathOfUtf8(profile));
    const std::string fromFolder = GenericUtf8Of(absolute.lexically_relative(config.folder));
    const std::string name = GenericUtf8Of(absolute.filename());
    for (const auto& [pattern, ignored] : config.perFileIgnores) {
        const bool matches =
            pattern.find('/') != std::string::npos ? GlobMatches(pattern, fromFolder) : GlobMatches(pattern, name);
        if (matches) rules.insert(rules.end(), ignored.begin(), ignored.end());
    }
    return rules;
}

RuleSelection SelectionFor(const RuleChoice& given, const CheckConfig* config, const std::string& profile) {
    RuleSelection selection;
    const std::optional<std::vector<Rule>>& select = given.select || config == nullptr ? given.select : config->select;
    if (select) selection.Only(*select);
    const std::vector<Rule> noRules;
    const std::vector<Rule>& ignore = given.ignore ? *given.ignore : config != nullptr ? config->ignore : noRules;
    for (Rule rule : ignore) selection.Drop(rule);
    if (config != nullptr) {
        for (Rule rule : PerFileIgnores(*config, profile)) selection.Drop(rule);
    }
    return selection;
}

}  // namespace vexmor::tool
