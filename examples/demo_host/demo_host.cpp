// A host program as a customer would write one: it loads VEXMOR.DLL from
// beside itself and shows, for the country picked in a combo box that the
// library fills, the contacts, web site and tax text of a profile.
#include <windows.h>

#include <cstdio>
#include <string>

#include "demo_dialog.h"
#include "options.h"
#include "vexmor_library.h"

namespace {

constexpr int kBadCommandLine = 2;

// Run from a console or with redirected output the message goes there; a
// program started from the desktop has no stderr, so it gets a message box.
void Report(const std::string& message) {
    const HANDLE stderrHandle = GetStdHandle(STD_ERROR_HANDLE);
    if (stderrHandle != nullptr && stderrHandle != INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "demo_host: %s\n", message.c_str());
        std::fflush(stderr);
    } else {
        MessageBoxA(nullptr, message.c_str(), "VEXMOR Demo Host", MB_OK | MB_ICONERROR);
    }
}

// The usage, on standard output when there is one, else in a message box.
void ShowUsage() {
    const HANDLE stdoutHandle = GetStdHandle(STD_OUTPUT_HANDLE);
    if (stdoutHandle != nullptr && stdoutHandle != INVALID_HANDLE_VALUE) {
        std::printf("%s\n", vexmor::demo::kUsage);
        std::fflush(stdout);
    } else {
        MessageBoxA(nullptr, vexmor::demo::kUsage, "VEXMOR Demo Host", MB_OK | MB_ICONINFORMATION);
    }
}

// The folder of this program, ending in a backslash.
std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length < MAX_PATH ? length : 0);
    return folder.substr(0, folder.find_last_of("\\/") + 1);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vexmor::demo;
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) {
        Report(error + "\n" + kUsage);
        return kBadCommandLine;
    }
    if (options->help) {
        ShowUsage();
        return 0;
    }
    const std::string folder = ProgramFolder();
    VexmorLibrary library;
    if (!library.Load((folder + "VEXMOR.DLL").c_str(), error)) {
        Report(error);
        return DemoDialog::kCannotShow;
    }
    const std::string profile = options->profilePath.empty() ? folder + "example.ini" : options->profilePath;
    DemoDialog dialog(library, *options, profile);
    const int status = dialog.Run(GetModuleHandleA(nullptr), error);
    if (status != DemoDialog::kClosed) Report(error);
    return status;
}
