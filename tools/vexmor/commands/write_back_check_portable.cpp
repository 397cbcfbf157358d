#include <sys/stat.h>

#include "vexmor/commands/write_back.h"
#include "vexmor/commands/write_back_check.h"

namespace vexmor::tool {

std::string WhyNotWriteBackFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return "";
    return WhyNotWriteBack(status, CurrentWriter());
}

}  // namespace vexmor::tool
