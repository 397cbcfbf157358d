#include "vexmor/commands/profile_argument.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include "profile/reader/reader_service.h"
#include "vexmor/config/files_read.h"
#include "vexmor/platform/file_streams.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

std::string Reason(int error) {
    return std::strerror(error);
}

bool Refuse(const std::string& path, const std::string& why) {
    std::cerr << "vexmor: " << TerminalSafe(path) << ": " << why << '\n';
    return false;
}

std::string TooLargeReason() {
    return "larger than " + std::to_string(kMaxProfileFileBytes >> 30) + " GiB; the library reads it as a missing file";
}

// A stream that has no size to ask for (standard input, a pipe, a device),
// read to its end.
std::optional<ProfileBytes> ReadStream(int fd, const std::string& path) {
    ProfileBytes bytes;
    char piece[65536];
    for (;;) {
        const long got = ReadSome(fd, piece, sizeof piece);
        if (got < 0) {
            Refuse(path, "cannot be read: " + Reason(errno));
            return std::nullopt;
        }
        if (got == 0) return bytes;
        if (bytes.Size() + static_cast<std::size_t>(got) > kMaxProfileFileBytes) {
            Refuse(path, TooLargeReason());
            return std::nullopt;
        }
        bytes.Append(piece, static_cast<std::size_t>(got));
    }
}

// A pipe such as <(git show HEAD:profile.ini), or a device: read as a stream.
std::optional<ProfileBytes> ReadNonRegular(const std::string& path) {
    const int fd = OpenForReading(path);
    if (fd < 0) {
        Refuse(path, "cannot be opened: " + Reason(errno));
        return std::nullopt;
    }
    NoteFileReadAt(fd, path, "profile");
    std::optional<ProfileBytes> bytes = ReadStream(fd, path);
    CloseDescriptor(fd);
    return bytes;
}

}  // namespace

std::optional<ProfileBytes> ReadProfileFile(const std::string& path) {
    if (path == "-") {
        // A second "-" would read an empty stream and pass for an empty profile.
        static bool stdinRead = false;
        if (stdinRead) {
            Refuse("-", "standard input is read once; name it for one profile only");
            return std::nullopt;
        }
        stdinRead = true;
        NoteFileReadAt(kStandardInput, "standard input", "profile");
        return ReadStream(kStandardInput, "standard input");
    }
    // With the library's own reader: one version of a file rewritten meanwhile,
    // and the reason when there is none, as the reader saw it.
    ProfileFileRead read = ReadRegularProfileFile(path);
    NoteFileRead(path, path, "profile");
    switch (read.failure) {
        case ProfileFileFailure::None: return std::move(read.bytes);
        case ProfileFileFailure::NotRegular: return ReadNonRegular(path);
        case ProfileFileFailure::Missing: Refuse(path, "no such file; give the path of a profile (INI) file"); break;
        case ProfileFileFailure::Directory:
            Refuse(path, "not a regular file but a folder; give the path of a profile (INI) file");
            break;
        case ProfileFileFailure::Unreadable: Refuse(path, "cannot be read: " + Reason(read.error)); break;
        case ProfileFileFailure::TooLarge: Refuse(path, TooLargeReason()); break;
        case ProfileFileFailure::KeptChanging:
            Refuse(path, "kept changing while it was read: no single version of it could be read in " +
                             std::to_string(kGiveUpAfterSeconds) + " s; the library fails its calls alike");
            break;
    }
    return std::nullopt;
}

std::shared_ptr<const model::ProfileModel> LoadProfile(const std::string& path) {
    std::optional<ProfileBytes> bytes = ReadProfileFile(path);
    if (!bytes) return nullptr;
    return ProfileModelOf(std::move(*bytes));
}

std::shared_ptr<const model::ProfileModel> ProfileModelOf(ProfileBytes bytes) {
    return model::BuildProfileModel(std::make_shared<const ProfileImage>(ProfileImage::FromBytes(std::move(bytes))));
}

CLI::Option* AddProfileArgument(CLI::App& command, std::string& profile) {
    return command.add_option("PROFILE", profile, "Profile (INI) file to read; - for standard input")->required();
}

CLI::Option* AddProfileArgument(CLI::App& command, std::vector<std::string>& profiles) {
    return command.add_option("PROFILE", profiles, "Profile (INI) files to read; - for standard input")->required();
}

}  // namespace vexmor::tool
