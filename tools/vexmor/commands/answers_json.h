// The library's answers for a country as JSON, in the one shape that
// `vexmor show --format json` and `vexmor matrix --format json` share and
// tools/vexmor/schema/vexmor-answers.schema.json describes.
#ifndef VEXMOR_TOOLS_COMMANDS_ANSWERS_JSON_H
#define VEXMOR_TOOLS_COMMANDS_ANSWERS_JSON_H

#include <nlohmann/json.hpp>
#include <string>

#include "vexmor.h"
#include "vexmor/matrix/contact_matrix.h"

namespace vexmor::tool {

// One country's record: its identifier and name, each service's numbers and
// mail address with the office that serves them, the web site and the tax
// text, as the record holds them (texts cut where its fields cut them).
nlohmann::json CountryAnswerJson(const InternationalData& record);

// {"profile", "countries": [CountryAnswerJson of each row]}; no "profile"
// when the matrix leaves its path out (--no-path).
std::string RenderMatrixJson(const ContactMatrix& matrix);

}  // namespace vexmor::tool

#endif
