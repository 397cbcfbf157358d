// The rows of a --format table: a row must say whether it reaches a terminal,
// one that says it never does is refused every terminal it would be written
// to (standard output or -o's device) and nothing else, and the rows are
// listed for the build and the tests as AddFormatOption met them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "vexmor/commands/output_format.h"

namespace vexmor::tool {
namespace {

using Render = int (*)();
int Shown() {
    return 1;
}
int Filed() {
    return 2;
}

static_assert(!std::is_constructible_v<OutputFormat<Render>, std::string_view, std::string_view, Render>,
              "a row without its terminal flag must not compile");
static_assert(std::is_constructible_v<OutputFormat<Render>, std::string_view, std::string_view, ToTerminal, Render>);

constexpr OutputFormat<Render> kRows[] = {
    {"shown", "", ToTerminal::Yes, &Shown},
    {"filed", "for files", ToTerminal::No, &Filed},
};

// A pseudo-terminal's two ends, closed at the end of the test.
class PseudoTerminal {
public:
    PseudoTerminal() {
        main_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (main_ < 0 || grantpt(main_) != 0 || unlockpt(main_) != 0) return;
        path_ = ptsname(main_);
        secondary_ = open(path_.c_str(), O_RDWR | O_NOCTTY);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal() {
        if (secondary_ >= 0) close(secondary_);
        if (main_ >= 0) close(main_);
    }
    bool Open() const { return secondary_ >= 0; }
    int Descriptor() const { return secondary_; }
    const std::string& Path() const { return path_; }

private:
    int main_ = -1;
    int secondary_ = -1;
    std::string path_;
};

// Standard output is `fd` while it lives.
class StandardOutputOn {
public:
    explicit StandardOutputOn(int fd) : saved_(dup(STDOUT_FILENO)) { dup2(fd, STDOUT_FILENO); }
    StandardOutputOn(const StandardOutputOn&) = delete;
    StandardOutputOn& operator=(const StandardOutputOn&) = delete;
    ~StandardOutputOn() {
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

enum class Stdout { Terminal, Pipe };

struct WriteCase {
    const char* name;
    const char* format;
    std::string output;  // -o's value; "@TERMINAL@" for the terminal's own path
    Stdout standardOutput;
    int rendered;  // what the renderer given answers; 0 for a refusal
};

TEST(RendererFor, RefusesATerminalOnlyToARowThatNeverReachesOne) {
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.Open());
    const std::filesystem::path folder = testing::TempDir();
    const std::string fifo = (folder / "output_format_test.fifo").string();
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string file = (folder / "output_format_test.report").string();
    const WriteCase cases[] = {
        {"standard output a terminal", "filed", "", Stdout::Terminal, 0},
        {"- a terminal", "filed", "-", Stdout::Terminal, 0},
        {"-o naming a terminal", "filed", "@TERMINAL@", Stdout::Pipe, 0},
        {"standard output a pipe", "filed", "", Stdout::Pipe, 2},
        {"-o a file, standard output a terminal", "filed", file, Stdout::Terminal, 2},
        {"-o a device that is no terminal", "filed", "/dev/null", Stdout::Pipe, 2},
        // Opened without care, it would wait for a reader that never comes.
        {"-o a FIFO", "filed", fifo, Stdout::Pipe, 2},
        {"a row for terminals on one", "shown", "", Stdout::Terminal, 1},
        {"a row for terminals, -o naming one", "shown", "@TERMINAL@", Stdout::Pipe, 1},
    };
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    for (const WriteCase& c : cases) {
        const std::string output = c.output == "@TERMINAL@" ? terminal.Path() : c.output;
        const Render* render = nullptr;
        {
            const StandardOutputOn redirected(c.standardOutput == Stdout::Terminal ? terminal.Descriptor()
                                                                                   : pipeEnds[1]);
            render = RendererFor(kRows, c.format, output);
        }
        EXPECT_EQ(render == nullptr ? 0 : (*render)(), c.rendered) << c.name;
    }
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    std::filesystem::remove(fifo);
}

TEST(RendererFor, SaysWhyItRefuses) {
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.Open());
    testing::internal::CaptureStderr();
    EXPECT_EQ(RendererFor(kRows, "filed", terminal.Path()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vexmor: --format filed is not for a terminal: write it to a file with -o, or pipe it\n");
}

TEST(WriteFormatRows, ListsEachCommandsRowsOnce) {
    CLI::App app;
    std::string first = "shown";
    std::string second = "shown";
    AddFormatOption(*app.add_subcommand("report"), first, kRows);
    AddFormatOption(*app.add_subcommand("page"), second, kRows);
    // A command added again, as a second app of the same process does.
    CLI::App again;
    AddFormatOption(*again.add_subcommand("report"), first, kRows);
    std::ostringstream listed;
    WriteFormatRows(listed);
    EXPECT_EQ(listed.str(), "report shown yes\nreport filed no\npage shown yes\npage filed no\n");
}

}  // namespace
}  // namespace vexmor::tool
