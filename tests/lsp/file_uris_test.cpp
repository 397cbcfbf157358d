// The paths of the file URIs clients send, and the URI of a path: what the
// server looks for a document's vexmor.toml from, and where it says what is
// wrong with one.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "vexmor/lsp/file_uris.h"

namespace vexmor::tool::lsp {
namespace {

TEST(LspFileUris, PathsOfFileUrisArePercentDecoded) {
    const struct {
        const char* uri;
        std::optional<std::string> path;
    } cases[] = {
        {"file:///work/a.ini", "/work/a.ini"},
        {"file:///my%20profiles/%C3%A9t%C3%A9.ini", "/my profiles/\xC3\xA9t\xC3\xA9.ini"},
        {"FILE:///upper/case%3a%2F.ini", "/upper/case:/.ini"},
        {"file://localhost/a.ini", "/a.ini"},
        {"file://LocalHost/a.ini", "/a.ini"},
        {"file:///a.ini?query#fragment", "/a.ini"},
        {"file:///a%2523.ini", "/a%23.ini"},
        {"file://server/share/a.ini", std::nullopt},  // another machine's
        {"file://localhostx/a.ini", std::nullopt},
        {"untitled:Untitled-1", std::nullopt},
        {"file:a.ini", std::nullopt},
        {"file://", std::nullopt},
        {"file:///a%00.ini", std::nullopt},  // no file's name holds a NUL
        {"file:///a%2.ini", std::nullopt},
        {"file:///a%", std::nullopt},
        {"file:///a%zz", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<std::filesystem::path> path = FilePathOf(c.uri);
        EXPECT_EQ(path ? std::optional<std::string>(path->string()) : std::nullopt, c.path) << c.uri;
    }
}

TEST(LspFileUris, UrisOfPathsReadBackAsThePaths) {
    for (const char* path : {"/work/vexmor.toml", "/my profiles/%25/\xC3\xA9/#?.toml", "/"}) {
        const std::string uri = FileUriOf(path);
        EXPECT_EQ(FilePathOf(uri), std::filesystem::path(path)) << uri;
    }
    EXPECT_EQ(FileUriOf("/my profiles/a#b~.toml"), "file:///my%20profiles/a%23b~.toml");
}

}  // namespace
}  // namespace vexmor::tool::lsp
