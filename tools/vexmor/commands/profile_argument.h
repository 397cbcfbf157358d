// Profile arguments: the library answers a missing file like an empty one, but
// a person who names a file that is not there wants to hear about it. A profile
// is read once, from a file, a pipe or standard input ("-"), and parsed once;
// every answer a command prints comes from that one version of it.
#ifndef VEXMOR_TOOLS_PROFILE_ARGUMENT_H
#define VEXMOR_TOOLS_PROFILE_ARGUMENT_H

#include <CLI/CLI.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile/reader/profile_image.h"
#include "vexmor/model/profile_model.h"

namespace vexmor::tool {

// The bytes of the profile that `path` names: "-" is standard input, a pipe
// or a device is read to its end, a regular file as the library reads it.
// Else says why on standard error and returns nothing; a file too big for the
// library's reader is refused as that reader refuses it.
std::optional<ProfileBytes> ReadProfileFile(const std::string& path);

// A command's PROFILE argument (one file, or several), worded alike in every
// --help.
CLI::Option* AddProfileArgument(CLI::App& command, std::string& profile);
CLI::Option* AddProfileArgument(CLI::App& command, std::vector<std::string>& profiles);

// ReadProfileFile, parsed as the library parses a profile and walked as it
// walks one; null after saying why on standard error.
std::shared_ptr<const model::ProfileModel> LoadProfile(const std::string& path);

// A profile's bytes parsed and walked as LoadProfile does, for a caller that
// looks at the bytes first.
std::shared_ptr<const model::ProfileModel> ProfileModelOf(ProfileBytes bytes);

}  // namespace vexmor::tool

#endif
