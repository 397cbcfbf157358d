// The tool's paths on Windows: UTF-8 in and out whatever the code page, a
// drive in a file URI both ways (file:///C:/x is C:/x), and the file calls
// of the platform seam on a folder named in Cyrillic and Japanese.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "vexmor/config/check_paths.h"
#include "vexmor/lsp/file_uris.h"
#include "vexmor/platform/file_identity.h"
#include "vexmor/platform/file_replace.h"
#include "vexmor/platform/file_streams.h"

namespace vexmor::tool {
namespace {

const std::string kFolder = "\xd0\x9f\xd1\x80\xd0\xbe\xd1\x84\xd0\xb8\xd0\xbb\xd0\xb8 \xe6\x97\xa5\xe6\x9c\xac";

TEST(WindowsToolPaths, Utf8RoundTripsThroughFilesystemPaths) {
    const std::string name = kFolder + "/\xe2\x82\xac.ini";
    const std::filesystem::path path = PathOfUtf8(name);
    EXPECT_EQ(path.wstring(), L"\u041f\u0440\u043e\u0444\u0438\u043b\u0438 \u65e5\u672c/\u20ac.ini");
    EXPECT_EQ(Utf8Of(path), name);
    EXPECT_EQ(GenericUtf8Of(PathOfUtf8(kFolder + "\\a.ini")), kFolder + "/a.ini");
}

TEST(WindowsToolPaths, FileUrisKeepTheDrive) {
    const struct {
        const char* path;
        const char* uri;
    } cases[] = {
        {"C:/profiles/a.ini", "file:///C:/profiles/a.ini"},
        {"C:\\profiles\\my a.ini", "file:///C:/profiles/my%20a.ini"},
        {"Z:/", "file:///Z:/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUriOfAbsolute(PathOfUtf8(c.path)), c.uri) << c.path;
        const std::optional<std::filesystem::path> back = lsp::FilePathOf(c.uri);
        ASSERT_TRUE(back.has_value()) << c.uri;
        EXPECT_EQ(GenericUtf8Of(*back), GenericUtf8Of(PathOfUtf8(c.path))) << c.uri;
    }
    // A path without a drive keeps its slash.
    EXPECT_EQ(GenericUtf8Of(*lsp::FilePathOf("file:///work/a.ini")), "/work/a.ini");
}

TEST(WindowsToolPaths, FilesInAUnicodeFolderAreWrittenReadAndKnown) {
    std::filesystem::create_directories(PathOfUtf8(kFolder));
    const std::string file = kFolder + "/\xd0\xbf\xd1\x80\xd0\xbe\xd0\xb1\xd0\xb0.txt";
    std::filesystem::remove(PathOfUtf8(file));
    EXPECT_EQ(TargetOf(file).kind, PathTarget::Kind::Missing);
    EXPECT_FALSE(ReplaceWhole(file, false, "first\n").has_value());
    EXPECT_EQ(TargetOf(file).kind, PathTarget::Kind::Regular);
    const std::optional<FileIdentity> before = IdentityOfPath(file);
    ASSERT_TRUE(before.has_value());
    EXPECT_FALSE(ReplaceWhole(file, true, "second, longer\n").has_value());
    // Replaced by a rename: another file now, by its identity and its stamp.
    EXPECT_NE(IdentityOfPath(file), before);
    const std::optional<FileStamp> stamp = StampOfPath(file);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(stamp->kind, FileKind::Regular);
    EXPECT_EQ(stamp->size, 15u);
    EXPECT_EQ(StampOfPath(kFolder)->kind, FileKind::Folder);

    const int fd = OpenForReading(file);
    ASSERT_GE(fd, 0);
    char bytes[64];
    const long got = ReadSome(fd, bytes, sizeof bytes);
    CloseDescriptor(fd);
    EXPECT_EQ(std::string(bytes, got > 0 ? static_cast<std::size_t>(got) : 0), "second, longer\n")
        << "read in binary, its line end as written";
    // No temporary file is left beside it.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(PathOfUtf8(kFolder))) ++files;
    EXPECT_EQ(files, 1u);
    std::filesystem::remove(PathOfUtf8(file));
}

}  // namespace
}  // namespace vexmor::tool
