#include "vexmor/commands/profile_argument.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "profile/profile_service_portable.h"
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

// A stream that has no size to ask for (standard input, a pipe, a device),
// read to its end.
std::optional<std::string> ReadStream(int fd, const std::string& path) {
    std::string bytes;
    char piece[65536];
    for (;;) {
        const ssize_t got = read(fd, piece, sizeof piece);
        if (got < 0) {
            if (errno == EINTR) continue;
            Refuse(path, "cannot be read: " + Reason(errno));
            return std::nullopt;
        }
        if (got == 0) return bytes;
        if (bytes.size() + static_cast<std::size_t>(got) > kMaxProfileFileBytes) {
            Refuse(path, "larger than " + std::to_string(kMaxProfileFileBytes >> 30) +
                             " GiB; the library reads it as a missing file");
            return std::nullopt;
        }
        bytes.append(piece, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::optional<std::string> ReadProfileFile(const std::string& path) {
    if (path == "-") {
        // A second "-" would read an empty stream and pass for an empty profile.
        static bool stdinRead = false;
        if (stdinRead) {
            Refuse("-", "standard input is read once; name it for one profile only");
            return std::nullopt;
        }
        stdinRead = true;
        return ReadStream(STDIN_FILENO, "standard input");
    }
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT)
            Refuse(path, "no such file; give the path of a profile (INI) file");
        else
            Refuse(path, "cannot be opened: " + Reason(errno));
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        Refuse(path, "not a regular file; give the path of a profile (INI) file");
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        // A pipe such as <(git show HEAD:profile.ini), or a device.
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            Refuse(path, "cannot be opened: " + Reason(errno));
            return std::nullopt;
        }
        std::optional<std::string> bytes = ReadStream(fd, path);
        close(fd);
        return bytes;
    }
    if (static_cast<std::uint64_t>(status.st_size) > kMaxProfileFileBytes) {
        Refuse(path, "larger than " + std::to_string(kMaxProfileFileBytes >> 30) +
                         " GiB; the library reads it as a missing file");
        return std::nullopt;
    }
    if (access(path.c_str(), R_OK) != 0) {
        Refuse(path, "cannot be read: " + Reason(errno));
        return std::nullopt;
    }
    // With the library's own reader: one version of a file rewritten meanwhile.
    std::optional<std::string> bytes = ReadRegularProfileFile(path);
    if (!bytes) Refuse(path, "cannot be read");
    return bytes;
}

std::shared_ptr<const ProfileImage> LoadProfile(const std::string& path) {
    std::optional<std::string> bytes = ReadProfileFile(path);
    if (!bytes) return nullptr;
    return std::make_shared<const ProfileImage>(ProfileImage::FromBytes(std::move(*bytes)));
}

CLI::Option* AddProfileArgument(CLI::App& command, std::string& profile) {
    return command.add_option("PROFILE", profile, "Profile (INI) file to read; - for standard input")->required();
}

CLI::Option* AddProfileArgument(CLI::App& command, std::vector<std::string>& profiles) {
    return command.add_option("PROFILE", profiles, "Profile (INI) files to read; - for standard input")->required();
}

}  // namespace vexmor::tool
