// What `vexmor show --json` prints for one country's record, as a JSON
// document, for the command and for the language server's showCountry.
#ifndef VEXMOR_TOOLS_COMMANDS_SHOW_JSON_H
#define VEXMOR_TOOLS_COMMANDS_SHOW_JSON_H

#include <nlohmann/json.hpp>
#include <string>

#include "vexmor.h"

namespace vexmor::tool {

// `profile` names the profile in the document.
nlohmann::json ShowRecordJson(const std::string& profile, const InternationalData& record);

}  // namespace vexmor::tool

#endif
