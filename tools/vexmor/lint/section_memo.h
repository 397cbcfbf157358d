// The findings of the Section rules (rules.h's RuleReach) on one version of
// a profile, by section, with what they follow from: the section's text and
// its place in the profile. An editor hands it from one analysis of a
// document to the next, which keeps the findings of each section it finds
// again and has the rules look at the others alone.
#ifndef VEXMOR_TOOLS_LINT_SECTION_MEMO_H
#define VEXMOR_TOOLS_LINT_SECTION_MEMO_H

#include <cstddef>
#include <memory>

namespace vexmor::tool {

class SectionMemo {
public:
    SectionMemo();
    ~SectionMemo();
    SectionMemo(SectionMemo&&) noexcept;
    SectionMemo& operator=(SectionMemo&&) noexcept;

    // Of the last analysis made with it: the sections whose findings it
    // kept, and those the rules looked at.
    std::size_t KeptSections() const;
    std::size_t CheckedSections() const;

    struct State;

private:
    friend class SectionMemoAccess;
    std::unique_ptr<State> state_;
};

}  // namespace vexmor::tool

#endif
