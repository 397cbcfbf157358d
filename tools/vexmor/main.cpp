// vexmor: the command line for people who write and check profile files.
#include <exception>
#include <iostream>

#include "vexmor/commands.h"

int main(int argc, char** argv) {
    CLI::App app{"vexmor: what the VEXMOR library answers for each country", "vexmor"};
    app.set_version_flag("--version", "vexmor 1.0.0.1");
    app.require_subcommand(1);
    int status = vexmor::tool::EXIT_OK;
    vexmor::tool::AddCountriesCommands(app, status);
    vexmor::tool::AddShowCommand(app, status);
    vexmor::tool::AddMatrixCommand(app, status);
    vexmor::tool::AddCheckCommand(app, status);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 uses exit codes of 100 and up; ours are 0 for help, 2 for misuse.
        const int code = app.exit(error);
        return code == 0 ? vexmor::tool::EXIT_OK : vexmor::tool::EXIT_USAGE;
    } catch (const std::exception& error) {
        std::cerr << "vexmor: " << error.what() << '\n';
        return vexmor::tool::EXIT_USAGE;
    }
    return status;
}
