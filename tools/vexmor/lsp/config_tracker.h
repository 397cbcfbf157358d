// vexmor.toml for the open documents, found and applied as vexmor check does
// from each document's path. A file is read again whenever its stamp (size,
// times, inode) is not the one it was read at; one that cannot be used is a
// diagnostic on its own URI, and its documents get every rule meanwhile.
#ifndef VEXMOR_TOOLS_LSP_CONFIG_TRACKER_H
#define VEXMOR_TOOLS_LSP_CONFIG_TRACKER_H

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "vexmor/config/check_config.h"
#include "vexmor/lint/rule_selection.h"
#include "vexmor/lsp/text_positions.h"
#include "vexmor/platform/file_identity.h"

namespace vexmor::tool::lsp {

class ConfigTracker {
public:
    // `publish` sends a message's text to the client; it is called with the
    // tracker's lock held, so its messages go out in the order they were made.
    explicit ConfigTracker(std::function<void(const std::string&)> publish) : publish_(std::move(publish)) {}

    struct Rules {
        RuleSelection selection;
        // A vexmor.toml changed, appeared or went, or this document now has
        // another one: the other open documents are due to be linted again.
        bool changed = false;
    };
    // The rules for the document at `uri`, its vexmor.toml looked at now;
    // every rule for a URI that is no file's.
    Rules For(const std::string& uri, PositionEncoding encoding);

    // Every vexmor.toml known, and the search from every document, looked at
    // again (the client says files changed); true when anything did.
    bool Refresh(PositionEncoding encoding);

    // The document was closed.
    void Forget(const std::string& uri);

private:
    // What tells one version of a file from another without reading it.
    using Stamp = FileStamp;
    struct Known {
        std::optional<Stamp> stamp;         // none when it cannot be looked at
        std::optional<CheckConfig> config;  // none when it is of no use
        bool problemShown = false;          // its diagnostic is on the client's screen
    };

    static std::optional<Stamp> StampOf(const std::string& path);
    // Reads `path` again unless its stamp is the one read; true when it
    // changed, appeared or went.
    bool Recheck(const std::string& path, PositionEncoding encoding);
    bool RecheckAll(PositionEncoding encoding);
    // The vexmor.toml that applies to the document at `uri` ("" none), and
    // the document's path; nothing for a URI that is no file's.
    static std::optional<std::pair<std::string, std::string>> Search(const std::string& uri);

    std::function<void(const std::string&)> publish_;
    std::mutex mutex_;
    std::map<std::string, Known> files_;       // by path
    std::map<std::string, std::string> used_;  // document URI -> its vexmor.toml's path, "" for none
};

}  // namespace vexmor::tool::lsp

#endif
