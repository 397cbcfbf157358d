// The tool's commands. Each is a Run function from its options to its exit
// status, and an Add function that registers it as a CLI11 subcommand.
#ifndef VEXMOR_TOOLS_COMMANDS_H
#define VEXMOR_TOOLS_COMMANDS_H

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "vexmor/matrix/contact_map.h"

namespace vexmor::tool {

// Exit codes shared by every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFindings = 1;
inline constexpr int kExitUsage = 2;

struct CountriesOptions {
    std::string format = "text";  // a name of kCountriesFormats (countries.cpp)
    std::string output;           // a file, or "" or "-" for standard output
};
int RunCountries(const CountriesOptions& options);

struct NameOptions {
    std::string country;
};
int RunName(const NameOptions& options);

struct ShowOptions {
    std::string profile;
    std::string country;
    std::string format = "text";  // a name of kShowFormats (show.cpp)
    std::string output;           // a file, or "" or "-" for standard output
};
int RunShow(const ShowOptions& options);

struct MatrixOptions {
    std::string profile;
    std::string format = "text";         // a name of kMatrixFormats (matrix.cpp)
    std::string output;                  // a file, or "" or "-" for standard output
    bool showPath = true;                // false: the profile's path stays out of the text
    std::vector<std::string> countries;  // --country: only these; none for all 236
};
int RunMatrix(const MatrixOptions& options);

struct CheckOptions {
    std::vector<std::string> profiles;
    std::string format = "text";      // a name of kCheckFormats (check.cpp)
    std::string failOn;               // "": the configuration file's, else warning
    std::vector<std::string> select;  // rule codes; none: the configuration file's, else every rule
    std::vector<std::string> ignore;  // rule codes; none: the configuration file's
    std::string config;               // a vexmor.toml to use; "": the one found from each profile
    bool listRules = false;
    std::string explain;  // a rule code
    bool fix = false;
    bool diff = false;
    bool unsafeFixes = false;
    std::string output;  // a file, or "" or "-" for standard output
    bool quiet = false;  // no report: the exit status says it
    std::string color;   // --color: auto, always or never
};
int RunCheck(const CheckOptions& options);

struct DiffOptions {
    std::string oldProfile;
    std::string newProfile;
    std::string format = "text";  // a name of kDiffFormats (diff.cpp)
    std::string output;           // a file, or "" or "-" for standard output
    bool quiet = false;           // no report: the exit status says it
    std::string color;            // --color: auto, always or never
};
int RunDiff(const DiffOptions& options);

struct MapOptions {
    std::string profile;
    std::string service{kDefaultMapService};  // a name of MapServiceNames
    std::string contact{kDefaultMapContact};  // a name of MapContactNames
    std::string output;                       // a file (.html: a page, else SVG), or "" or "-" for standard output
};
int RunMap(const MapOptions& options);

// Each Add* registers a subcommand whose callback stores its Run's exit status in `status`.
void AddCountriesCommands(CLI::App& app, int& status);
void AddMatrixCommand(CLI::App& app, int& status);
void AddShowCommand(CLI::App& app, int& status);
void AddCheckCommand(CLI::App& app, int& status);
void AddDiffCommand(CLI::App& app, int& status);
void AddMapCommand(CLI::App& app, int& status);

}  // namespace vexmor::tool

#endif
