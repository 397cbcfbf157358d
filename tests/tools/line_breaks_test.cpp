// Where lines end: the search looks at the text a window at a time, so the
// breaks are put on each side of a window's edge, alone and as CRLF, and in
// a file of CR alone; every start position is compared with a plain scan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vexmor/text/line_breaks.h"

namespace vexmor::tool {
namespace {

std::size_t PlainFind(const std::string& text, std::size_t from) {
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] == '\n' || text[at] == '\r') return at;
    }
    return std::string::npos;
}

std::size_t PlainStart(const std::string& text, std::size_t offset) {
    std::size_t at = std::min(offset, text.size());
    while (at > 0 && text[at - 1] != '\n' && text[at - 1] != '\r') --at;
    return at;
}

struct Case {
    const char* name;
    std::string text;
};

std::string With(std::size_t length, const std::vector<std::pair<std::size_t, char>>& breaks) {
    std::string text(length, 'x');
    for (const auto& [at, c] : breaks) text[at] = c;
    return text;
}

TEST(LineBreaks, EveryStartFindsWhatAPlainScanFinds) {
    const std::vector<Case> cases = {
        {"empty", ""},
        {"no_break", std::string(700, 'x')},
        {"lf_lines", "a=1\nb=2\n\nc=3"},
        {"crlf_lines", "a=1\r\nb=2\r\n"},
        {"cr_alone", std::string(300, 'x') + "\r" + std::string(300, 'y') + "\r" + std::string(10, 'z')},
        {"lf_at_window_edge", With(600, {{255, '\n'}, {256, '\n'}, {511, '\n'}})},
        {"cr_before_lf_across_the_edge", With(600, {{255, '\r'}, {256, '\n'}})},
        {"lf_then_cr_in_one_window", With(300, {{10, '\n'}, {20, '\r'}})},
        {"cr_then_lf_in_one_window", With(300, {{10, '\r'}, {20, '\n'}})},
        {"break_last", With(513, {{512, '\n'}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t from = 0; from <= c.text.size() + 1; ++from) {
            ASSERT_EQ(FindLineBreak(c.text, from), PlainFind(c.text, from)) << "from " << from;
            ASSERT_EQ(LineStartOf(c.text, from), PlainStart(c.text, from)) << "offset " << from;
        }
    }
}

}  // namespace
}  // namespace vexmor::tool
