#include "vexmor/commands/write_back_check.h"

#include "vexmor/text/counted_words.h"

namespace vexmor::tool {

std::string HardLinkRefusal(std::size_t others) {
    return "has " + Plural(others, "other name") + (others == 1 ? " (a hard link)" : " (hard links)") +
           ": --fix would write a new file and leave " + (others == 1 ? "the other name" : "the other names") +
           " with the old text, so nothing was written; to mend this name alone, give it a file of its own "
           "first (cp FILE FILE.new && mv FILE.new FILE); to mend every name, make the changes --diff shows "
           "in place";
}

}  // namespace vexmor::tool
