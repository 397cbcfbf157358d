/*
 * Keeps `argv` and the streams as they are; for a protocol, ignoring SIGPIPE makes writes fail
 * with EPIPE.
 */
#include <csignal>

#include "vexmor/platform/process_setup.h"

namespace vexmor::tool {

std::vector<std::string> CommandLineWords(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void PrepareStandardStreams() {}

void PrepareForProtocol() {
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace vexmor::tool
