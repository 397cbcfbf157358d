#include "vexmor/lsp/json_rpc.h"

#include <limits>

namespace vexmor::tool::lsp {

Json Response(const Json& id, Json result) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

Json ErrorResponse(const Json& id, ErrorCode code, const std::string& message) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", static_cast<int>(code)}, {"message", message}}}};
}

Json Notification(std::string_view method, Json params) {
    return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

std::string MessageText(const Json& message) {
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendJsonString(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') {
            out += MessageText(Json(std::string(text)));
            return;
        }
    }
    out += '"';
    out += text;
    out += '"';
}

const Json& Member(const Json& object, const char* name) {
    if (const Json* member = OptionalMember(object, name)) return *member;
    throw RpcError(ErrorCode::InvalidParams, std::string("params lack \"") + name + "\"");
}

const Json* OptionalMember(const Json& object, const char* name) {
    if (!object.is_object())
        throw RpcError(ErrorCode::InvalidParams, std::string("\"") + name + "\" is not in an object");
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const std::string& StringMember(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    if (!member.is_string()) throw RpcError(ErrorCode::InvalidParams, std::string("\"") + name + "\" is not a string");
    return member.get_ref<const std::string&>();
}

std::uint32_t UnsignedMember(const Json& object, const char* name) {
    const Json& member = Member(object, name);
    if (member.is_number_unsigned()) {
        // Past any line or character: clamped where it is used.
        return static_cast<std::uint32_t>(
            std::min<std::uint64_t>(member.get<std::uint64_t>(), std::numeric_limits<std::uint32_t>::max()));
    }
    throw RpcError(ErrorCode::InvalidParams, std::string("\"") + name + "\" is not an unsigned integer");
}

Position PositionMember(const Json& object, const char* name) {
    const Json& position = Member(object, name);
    return Position{UnsignedMember(position, "line"), UnsignedMember(position, "character")};
}

Range RangeMember(const Json& object, const char* name) {
    const Json& range = Member(object, name);
    return Range{PositionMember(range, "start"), PositionMember(range, "end")};
}

const std::string& DocumentUri(const Json& params) {
    return StringMember(Member(params, "textDocument"), "uri");
}

Json PositionJson(Position position) {
    return {{"line", position.line}, {"character", position.character}};
}

Json RangeJson(Position start, Position end) {
    return {{"start", PositionJson(start)}, {"end", PositionJson(end)}};
}

}  // namespace vexmor::tool::lsp
