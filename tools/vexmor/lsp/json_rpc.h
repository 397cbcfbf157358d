// JSON-RPC 2.0 as the protocol uses it: error codes, the answers' shapes, and
// reading params whose type a handler expects, refusing the others.
#ifndef VEXMOR_TOOLS_LSP_JSON_RPC_H
#define VEXMOR_TOOLS_LSP_JSON_RPC_H

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "vexmor/lsp/text_positions.h"

namespace vexmor::tool::lsp {

using Json = nlohmann::json;

enum class ErrorCode : int {
    ParseError = -32700,
    InvalidRequest = -32600,
    MethodNotFound = -32601,
    InvalidParams = -32602,
    InternalError = -32603,
    ServerNotInitialized = -32002,
    RequestFailed = -32803,
    RequestCancelled = -32800,
};

// What a handler throws to answer its request with an error.
class RpcError : public std::runtime_error {
public:
    RpcError(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
    ErrorCode Code() const { return code_; }

private:
    ErrorCode code_;
};

Json Response(const Json& id, Json result);
Json ErrorResponse(const Json& id, ErrorCode code, const std::string& message);
Json Notification(std::string_view method, Json params);

// The text of a message, as JSON writes it: a byte that is no UTF-8 (a cut in
// a message's quote) becomes U+FFFD rather than failing the whole answer.
std::string MessageText(const Json& message);

// Appends `text` as a JSON string, as MessageText writes it. Printable ASCII
// without quote or backslash, as nearly every finding is, is copied as it
// stands; a large profile's diagnostics are tens of thousands of them.
void AppendJsonString(std::string& out, std::string_view text);

// Members of params, or InvalidParams naming the one missing or of the wrong type.
const Json& Member(const Json& object, const char* name);
const Json* OptionalMember(const Json& object, const char* name);
const std::string& StringMember(const Json& object, const char* name);
std::uint32_t UnsignedMember(const Json& object, const char* name);
Position PositionMember(const Json& object, const char* name);
struct Range {
    Position start;
    Position end;
};
Range RangeMember(const Json& object, const char* name);
// params.textDocument.uri
const std::string& DocumentUri(const Json& params);

Json PositionJson(Position position);
Json RangeJson(Position start, Position end);

}  // namespace vexmor::tool::lsp

#endif
