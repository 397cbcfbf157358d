/*
 * Keeps two maps under one lock: which vexmor.toml each document uses, and what was last read from
 * each of those files. For and Refresh take the lock, search anew from the document's folder and
 * pass the path found to Recheck, which alone reads files and publishes or clears their problems.
 * Recheck and RecheckAll take no lock themselves, so their callers must hold it. A file stays in
 * the map after its last document is closed, until a recheck finds it gone.
 */
#include "vexmor/lsp/config_tracker.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "vexmor/config/check_paths.h"
#include "vexmor/lsp/file_uris.h"
#include "vexmor/lsp/json_rpc.h"

namespace vexmor::tool::lsp {
namespace {

// symlink_status looks at the link itself, so a link whose target is gone still exists here.
// Recheck then keeps the path as one it cannot use and does not forget it.
bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(PathOfUtf8(path), error));
}

// The publishDiagnostics of a vexmor.toml: its problem on its line (the
// first for one that cannot be read), or the empty list that clears it.
std::string ConfigDiagnosticsText(const std::string& path, const ConfigProblem* problem, std::string_view text,
                                  PositionEncoding encoding) {
    Json diagnostics = Json::array();
    if (problem != nullptr) {
        const LineIndex lines(text);
        const std::size_t line =
            std::min<std::size_t>(problem->line == 0 ? 0 : problem->line - 1, lines.LineCount() - 1);
        const Position start{static_cast<std::uint32_t>(line), 0};
        const Position end = PositionOf(text, lines, lines.LineEnd(text, line), encoding);
        diagnostics.push_back(
            {{"range", RangeJson(start, end)}, {"severity", 1}, {"source", "vexmor"}, {"message", problem->message}});
    }
    return MessageText(Notification("textDocument/publishDiagnostics",
                                    {{"uri", FileUriOf(path)}, {"diagnostics", std::move(diagnostics)}}));
}

}  // namespace

std::optional<ConfigTracker::Stamp> ConfigTracker::StampOf(const std::string& path) {
    return StampOfPath(path);
}

std::optional<std::pair<std::string, std::string>> ConfigTracker::Search(const std::string& uri) {
    const std::optional<std::filesystem::path> path = FilePathOf(uri);
    if (!path) return std::nullopt;
    const std::filesystem::path profile = AbsolutePath(*path);
    const std::optional<std::filesystem::path> config = FindCheckConfigFrom(profile.parent_path());
    return std::pair{config ? Utf8Of(*config) : std::string(), Utf8Of(profile)};
}

bool ConfigTracker::Recheck(const std::string& path, PositionEncoding encoding) {
    // The stamp before the read: a file replaced meanwhile is read again next time.
    const std::optional<Stamp> stamp = StampOf(path);
    const auto found = files_.find(path);
    // The file is gone: its diagnostic is cleared before the entry that remembers it is erased.
    if (!stamp && !Exists(path)) {
        if (found == files_.end()) return false;
        if (found->second.problemShown) publish_(ConfigDiagnosticsText(path, nullptr, "", encoding));
        files_.erase(found);
        return true;
    }
    // Two absent stamps are equal as well, so a path that cannot be looked at is reported once and
    // not at each lint.
    if (found != files_.end() && found->second.stamp == stamp) return false;
    Known& known = files_[path];
    known.stamp = stamp;
    std::string text;
    // A pipe or a device would hold the lint worker until someone writes to it.
    std::variant<CheckConfig, ConfigProblem> read = stamp && stamp->kind == FileKind::Other
                                                        ? ConfigProblem{0, "cannot be read: it is no regular file"}
                                                        : ReadCheckConfig(PathOfUtf8(path), text);
    if (auto* config = std::get_if<CheckConfig>(&read)) {
        known.config = std::move(*config);
        if (known.problemShown) publish_(ConfigDiagnosticsText(path, nullptr, "", encoding));
        known.problemShown = false;
    } else {
        known.config.reset();
        publish_(ConfigDiagnosticsText(path, &std::get<ConfigProblem>(read), text, encoding));
        known.problemShown = true;
    }
    return true;
}

bool ConfigTracker::RecheckAll(PositionEncoding encoding) {
    // The paths are copied first because Recheck may erase from files_, which would break a loop
    // over the map itself.
    std::vector<std::string> paths;
    for (const auto& [path, known] : files_) paths.push_back(path);
    bool changed = false;
    // Recheck stands left of the || so that it runs for each path, even after a change was found.
    for (const std::string& path : paths) changed = Recheck(path, encoding) || changed;
    return changed;
}

ConfigTracker::Rules ConfigTracker::For(const std::string& uri, PositionEncoding encoding) {
    const std::lock_guard<std::mutex> lock(mutex_);
    Rules rules;
    const auto searched = Search(uri);
    if (!searched) return rules;
    const auto& [config, profile] = *searched;
    const auto used = used_.find(uri);
    // A document seen for the first time is no change by itself. Its vexmor.toml may still make
    // one, as Recheck returns true for a file it reads for the first time.
    rules.changed = used != used_.end() && used->second != config;
    used_[uri] = config;
    if (!config.empty()) rules.changed = Recheck(config, encoding) || rules.changed;
    // What changed here may have changed elsewhere too: a file removed, another written.
    if (rules.changed) RecheckAll(encoding);
    // This lookup must follow the rechecks, which may erase the entry and leave an earlier
    // iterator dangling.
    const auto known = config.empty() ? files_.end() : files_.find(config);
    const CheckConfig* applied = known != files_.end() && known->second.config ? &*known->second.config : nullptr;
    rules.selection = SelectionFor({}, applied, profile);
    return rules;
}

bool ConfigTracker::Refresh(PositionEncoding encoding) {
    const std::lock_guard<std::mutex> lock(mutex_);
    bool changed = false;
    for (auto& [uri, config] : used_) {
        const auto searched = Search(uri);
        const std::string now = searched ? searched->first : std::string();
        if (now != config) changed = true;
        config = now;
        // Read now, so that the documents' next lints find it as it is.
        if (!now.empty()) changed = Recheck(now, encoding) || changed;
    }
    // This also reaches files that no document uses any more, so a diagnostic left on one of them
    // is cleared once the file is mended or removed.
    return RecheckAll(encoding) || changed;
}

void ConfigTracker::Forget(const std::string& uri) {
    const std::lock_guard<std::mutex> lock(mutex_);
    used_.erase(uri);
}

}  // namespace vexmor::tool::lsp
