#include "vexmor/commands/json_output.h"

#include <cstdint>

#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {

std::string JsonText(const nlohmann::json& document) {
    const std::string dumped = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string out;
    out.reserve(dumped.size() + 1);
    for (std::size_t at = 0; at < dumped.size();) {
        // The dump escapes every C0 control inside a string: those left are
        // its own line ends. Every other control stands inside a string.
        const std::size_t length = ControlCharacterAt(dumped, at);
        if (length == 0 || static_cast<unsigned char>(dumped[at]) < 0x20) {
            out += dumped[at++];
            continue;
        }
        std::uint32_t code = static_cast<unsigned char>(dumped[at]) & (length == 1 ? 0x7Fu : 0xFFu >> (length + 1));
        for (std::size_t i = 1; i < length; ++i)
            code = (code << 6) | (static_cast<unsigned char>(dumped[at + i]) & 0x3Fu);
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(code >> shift) & 0x0Fu];
        at += length;
    }
    return out + '\n';
}

}  // namespace vexmor::tool
