// What the tool's HTML pages share: escaping, and one self-contained page
// with its style inline, so a page can be mailed or opened from a build's
// artifacts without anything from the network.
#ifndef VEXMOR_TOOLS_HTML_PAGE_H
#define VEXMOR_TOOLS_HTML_PAGE_H

#include <string>
#include <string_view>

namespace vexmor::tool {

// The text with &, <, >, " and ' escaped: safe in element text and in quoted
// attribute values. Control characters, bidirectional controls and bytes that
// are no UTF-8 show as on a terminal (TerminalSafe): a page may be printed to
// one, and a reviewer must see an override rather than text it reorders.
std::string HtmlEscape(std::string_view text);

// The page's opening up to and including <body>, with `style` inline.
std::string HtmlPageStart(std::string_view title, std::string_view style);

// The page's closing; `script`, if any, is placed inline before </body>.
std::string HtmlPageEnd(std::string_view script = {});

// The stylesheet both pages start from: type, headings and the colours of
// the four kinds of contact cell.
extern const char kHtmlBaseStyle[];

}  // namespace vexmor::tool

#endif
