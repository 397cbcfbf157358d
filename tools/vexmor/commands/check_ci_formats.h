// vexmor check's findings for continuous integration: GitHub workflow
// commands, which annotate the profile's lines in a pull request, and SARIF
// 2.1.0, which code-scanning services read.
#ifndef VEXMOR_TOOLS_CHECK_CI_FORMATS_H
#define VEXMOR_TOOLS_CHECK_CI_FORMATS_H

#include <string>

#include "vexmor/commands/check_run.h"

namespace vexmor::tool {

// One "::error file=…,line=…,title=…::message" line per finding of the file
// (notes as notices), escaped as the workflow commands want, each to `write`.
void GithubAnnotations(const CheckedFile& file, const ReportSink& write);

// One SARIF 2.1.0 log of the run over every file read.
std::string SarifLog(const CheckRun& run);

}  // namespace vexmor::tool

#endif
