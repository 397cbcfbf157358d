#include "vexmor/text/unified_diff.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "vexmor/text/line_breaks.h"
#include "vexmor/text/terminal_color.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

constexpr std::size_t kContext = 3;

struct Line {
    std::string_view text;  // with its line end (WithoutEnd drops it)
    bool ended = true;      // false for a last line without a line end
};

std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = FindLineBreak(text, start);
        if (end == std::string_view::npos) {
            lines.push_back({text.substr(start), false});
            break;
        }
        const std::size_t next = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        // The whole line with its end, so that a changed line end is a change.
        lines.push_back({text.substr(start, next - start), true});
        start = next;
    }
    return lines;
}

std::string_view WithoutEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

// Which lines of `a` go and which of `b` come, by Myers' O(ND) comparison,
// split at the middle of the shortest edit so that it needs linear space.
class LineComparison {
public:
    LineComparison(const std::vector<int>& a, const std::vector<int>& b)
        : a_(a), b_(b), removed_(a.size(), false), added_(b.size(), false) {
        Compare(0, a.size(), 0, b.size());
    }
    const std::vector<bool>& Removed() const { return removed_; }
    const std::vector<bool>& Added() const { return added_; }

private:
    void ReplaceAll(std::size_t aLo, std::size_t aHi, std::size_t bLo, std::size_t bHi) {
        std::fill(removed_.begin() + static_cast<std::ptrdiff_t>(aLo),
                  removed_.begin() + static_cast<std::ptrdiff_t>(aHi), true);
        std::fill(added_.begin() + static_cast<std::ptrdiff_t>(bLo), added_.begin() + static_cast<std::ptrdiff_t>(bHi),
                  true);
    }

    void Compare(std::size_t aLo, std::size_t aHi, std::size_t bLo, std::size_t bHi) {
        while (aLo < aHi && bLo < bHi && a_[aLo] == b_[bLo]) ++aLo, ++bLo;
        while (aLo < aHi && bLo < bHi && a_[aHi - 1] == b_[bHi - 1]) --aHi, --bHi;
        if (aLo == aHi || bLo == bHi) {
            ReplaceAll(aLo, aHi, bLo, bHi);
            return;
        }
        std::ptrdiff_t x = 0;
        std::ptrdiff_t y = 0;
        const auto n = static_cast<std::ptrdiff_t>(aHi - aLo);
        const auto m = static_cast<std::ptrdiff_t>(bHi - bLo);
        if (!MiddleOfEdit(aLo, bLo, n, m, x, y) || (x == 0 && y == 0) || (x == n && y == m)) {
            ReplaceAll(aLo, aHi, bLo, bHi);
            return;
        }
        Compare(aLo, aLo + static_cast<std::size_t>(x), bLo, bLo + static_cast<std::size_t>(y));
        Compare(aLo + static_cast<std::size_t>(x), aHi, bLo + static_cast<std::size_t>(y), bHi);
    }

    // A point (x, y) on a shortest edit of a[aLo, aLo + n) into b[bLo, bLo +
    // m), found where the paths searched from both ends meet; false when the
    // two have nothing in common.
    bool MiddleOfEdit(std::size_t aLo, std::size_t bLo, std::ptrdiff_t n, std::ptrdiff_t m, std::ptrdiff_t& x,
                      std::ptrdiff_t& y) const {
        auto a = [&](std::ptrdiff_t i) { return a_[aLo + static_cast<std::size_t>(i)]; };
        auto b = [&](std::ptrdiff_t j) { return b_[bLo + static_cast<std::size_t>(j)]; };
        const std::ptrdiff_t maxD = (n + m + 1) / 2;
        const std::ptrdiff_t offset = maxD;
        const std::ptrdiff_t length = 2 * maxD + 2;
        std::vector<std::ptrdiff_t> forward(static_cast<std::size_t>(length), -1);
        std::vector<std::ptrdiff_t> backward(static_cast<std::size_t>(length), -1);
        auto at = [](std::vector<std::ptrdiff_t>& v, std::ptrdiff_t i) -> std::ptrdiff_t& {
            return v[static_cast<std::size_t>(i)];
        };
        at(forward, offset + 1) = 0;
        at(backward, offset + 1) = 0;
        const std::ptrdiff_t delta = n - m;
        const bool front = delta % 2 != 0;
        std::ptrdiff_t k1Start = 0, k1End = 0, k2Start = 0, k2End = 0;
        for (std::ptrdiff_t d = 0; d < maxD; ++d) {
            for (std::ptrdiff_t k1 = -d + k1Start; k1 <= d - k1End; k1 += 2) {
                const std::ptrdiff_t k1Offset = offset + k1;
                std::ptrdiff_t x1 = (k1 == -d || (k1 != d && at(forward, k1Offset - 1) < at(forward, k1Offset + 1)))
                                        ? at(forward, k1Offset + 1)
                                        : at(forward, k1Offset - 1) + 1;
                std::ptrdiff_t y1 = x1 - k1;
                while (x1 < n && y1 < m && a(x1) == b(y1)) ++x1, ++y1;
                at(forward, k1Offset) = x1;
                if (x1 > n) {
                    k1End += 2;
                } else if (y1 > m) {
                    k1Start += 2;
                } else if (front) {
                    const std::ptrdiff_t k2Offset = offset + delta - k1;
                    if (k2Offset >= 0 && k2Offset < length && at(backward, k2Offset) != -1 &&
                        x1 >= n - at(backward, k2Offset)) {
                        x = x1;
                        y = y1;
                        return true;
                    }
                }
            }
            for (std::ptrdiff_t k2 = -d + k2Start; k2 <= d - k2End; k2 += 2) {
                const std::ptrdiff_t k2Offset = offset + k2;
                std::ptrdiff_t x2 = (k2 == -d || (k2 != d && at(backward, k2Offset - 1) < at(backward, k2Offset + 1)))
                                        ? at(backward, k2Offset + 1)
                                        : at(backward, k2Offset - 1) + 1;
                std::ptrdiff_t y2 = x2 - k2;
                while (x2 < n && y2 < m && a(n - x2 - 1) == b(m - y2 - 1)) ++x2, ++y2;
                at(backward, k2Offset) = x2;
                if (x2 > n) {
                    k2End += 2;
                } else if (y2 > m) {
                    k2Start += 2;
                } else if (!front) {
                    const std::ptrdiff_t k1Offset = offset + delta - k2;
                    if (k1Offset >= 0 && k1Offset < length && at(forward, k1Offset) != -1) {
                        const std::ptrdiff_t x1 = at(forward, k1Offset);
                        if (x1 >= n - x2) {
                            x = x1;
                            y = offset + x1 - k1Offset;
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }

    const std::vector<int>& a_;
    const std::vector<int>& b_;
    std::vector<bool> removed_;
    std::vector<bool> added_;
};

// One step of the edit: a line kept (' '), removed ('-') or added ('+').
struct Step {
    char kind;
    std::size_t oldIndex;  // the old line for ' ' and '-', the next one for '+'
    std::size_t newIndex;  // the new line for ' ' and '+', the next one for '-'
};

std::string Range(std::size_t first, std::size_t count) {
    // A range of no lines names the line before it, as diff -u does.
    const std::size_t start = count == 0 ? first : first + 1;
    return std::to_string(start) + (count == 1 ? "" : "," + std::to_string(count));
}

// A line that ends in CR LF keeps its CR: patch and git apply compare a
// line's bytes up to its LF, and would find no line of a CR LF file without
// it. A lone CR, which they read as no line end, is not shown.
void AppendLine(std::string& out, char kind, const Line& line, bool color) {
    const std::string shown = kind + TerminalSafe(WithoutEnd(line.text));
    out += kind == ' ' ? shown : Colored(shown, kind == '-' ? Hue::Red : Hue::Green, color);
    out += line.text.ends_with("\r\n") ? "\r\n" : "\n";
    if (!line.ended) out += "\\ No newline at end of file\n";
}

}  // namespace

std::string UnifiedDiff(std::string_view before, std::string_view after, std::string_view label, bool color) {
    if (before == after) return "";
    const std::vector<Line> oldLines = SplitLines(before);
    const std::vector<Line> newLines = SplitLines(after);
    std::unordered_map<std::string_view, int> ids;
    auto idsOf = [&ids](const std::vector<Line>& lines) {
        std::vector<int> out;
        for (const Line& line : lines)
            out.push_back(ids.emplace(line.text, static_cast<int>(ids.size())).first->second);
        return out;
    };
    const std::vector<int> oldIds = idsOf(oldLines);
    const std::vector<int> newIds = idsOf(newLines);
    const LineComparison comparison(oldIds, newIds);

    std::vector<Step> steps;
    for (std::size_t i = 0, j = 0; i < oldLines.size() || j < newLines.size();) {
        if (i < oldLines.size() && comparison.Removed()[i]) {
            steps.push_back({'-', i++, j});
        } else if (j < newLines.size() && comparison.Added()[j]) {
            steps.push_back({'+', i, j++});
        } else {
            steps.push_back({' ', i++, j++});
        }
    }
    const std::string shown = TerminalSafe(label);
    std::string out = "--- " + shown + "\n+++ " + shown + "\n";
    for (std::size_t s = 0; s < steps.size();) {
        if (steps[s].kind == ' ') {
            ++s;
            continue;
        }
        // A hunk: from kContext lines before this change to kContext after
        // the last change that no more than 2 * kContext kept lines part.
        const std::size_t first = s - std::min(s, kContext);
        std::size_t last = s;
        for (std::size_t t = s; t < steps.size(); ++t) {
            if (steps[t].kind != ' ') {
                last = t;
            } else if (t - last > 2 * kContext) {
                break;
            }
        }
        const std::size_t end = std::min(steps.size(), last + 1 + kContext);
        std::size_t oldCount = 0;
        std::size_t newCount = 0;
        for (std::size_t t = first; t < end; ++t) {
            oldCount += steps[t].kind != '+' ? 1 : 0;
            newCount += steps[t].kind != '-' ? 1 : 0;
        }
        out +=
            "@@ -" + Range(steps[first].oldIndex, oldCount) + " +" + Range(steps[first].newIndex, newCount) + " @@\n";
        for (std::size_t t = first; t < end; ++t) {
            const Step& step = steps[t];
            AppendLine(out, step.kind, step.kind == '+' ? newLines[step.newIndex] : oldLines[step.oldIndex], color);
        }
        s = end;
    }
    return out;
}

}  // namespace vexmor::tool
