// vexmor check's findings for continuous integration: GitHub workflow
// commands, which annotate the profile's lines in a pull request, and SARIF
// 2.1.0, which code-scanning services read.
#ifndef VEXMOR_TOOLS_CHECK_CI_FORMATS_H
#define VEXMOR_TOOLS_CHECK_CI_FORMATS_H

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "vexmor/lint/profile_lint.h"

namespace vexmor::tool {

// One "::error file=…,line=…,title=…::message" line per finding (notes as
// notices), escaped as the workflow commands want.
std::string GithubAnnotations(const std::string& path, const std::vector<Finding>& findings);

// A SARIF 2.1.0 log of one run over the files, each with its findings.
nlohmann::json SarifLog(const std::vector<std::pair<std::string, std::vector<Finding>>>& files);

}  // namespace vexmor::tool

#endif
