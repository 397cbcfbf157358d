// The tool's HTML pages: escaping and the page frame they share.
#include "vexmor/matrix/html_page.h"

#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {

std::string HtmlEscape(std::string_view raw) {
    const std::string text = TerminalSafe(raw);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

const char kHtmlBaseStyle[] = R"(
body { font: 13px/1.35 system-ui, "Segoe UI", Helvetica, Arial, sans-serif; margin: 24px; color: #1d2330; background: #fff; }
h1 { font-size: 20px; margin: 0 0 4px; }
.profile { color: #555; margin: 0 0 16px; word-break: break-all; }
.office { font-weight: 600; display: block; }
.text { display: block; font-family: ui-monospace, Consolas, monospace; }
.number { white-space: nowrap; }
.prefix { color: #4a5a78; }
.free { color: #0b6b3a; font-size: 11px; }
.local { background: #dff3e4; }
.abroad { background: #dde9fb; }
.built-in { background: #fff1c9; }
.empty { background: #f9d6d5; color: #8a1c1c; }
.id { color: #667; font-variant-numeric: tabular-nums; }
)";

std::string HtmlPageStart(std::string_view title, std::string_view style) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    html += HtmlEscape(title);
    html += "</title>\n<style>";
    html += style;
    html += "</style>\n</head>\n<body>\n";
    return html;
}

std::string HtmlPageEnd(std::string_view script) {
    std::string html;
    if (!script.empty()) {
        html += "<script>";
        html += script;
        html += "</script>\n";
    }
    return html + "</body>\n</html>\n";
}

}  // namespace vexmor::tool
