// What the process sets up before a command runs: its arguments as UTF-8,
// and standard streams that carry the bytes the tool writes.
#ifndef VEXMOR_TOOLS_PLATFORM_PROCESS_SETUP_H
#define VEXMOR_TOOLS_PLATFORM_PROCESS_SETUP_H

#include <string>
#include <vector>

namespace vexmor::tool {

// The command line, each word UTF-8 (on Windows from the wide command line,
// whatever the code page; elsewhere `argv` as it is).
std::vector<std::string> CommandLineWords(int argc, char** argv);

// Standard output and input carry bytes as they are, so every report is the
// same on every system (LF line ends, UTF-8); a console shows UTF-8 and draws
// the colours' escape sequences.
void PrepareStandardStreams();

// For a protocol on standard input and output (the language server): a
// client that closes its end makes a write fail, not the process die.
void PrepareForProtocol();

}  // namespace vexmor::tool

#endif
