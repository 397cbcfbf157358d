// What changes for customers between two profiles: every contact of every
// country, the web site and the tax text. One edit is one change: the
// countries that see the same old and new answer share it, whatever each of
// them dials ahead of a number from abroad.
#ifndef VEXMOR_TOOLS_PROFILE_DIFF_H
#define VEXMOR_TOOLS_PROFILE_DIFF_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/matrix/contact_matrix.h"

namespace vexmor::tool {

enum class ChangeTopic {
    Contact,  // one of the ten contacts
    WebSite,
    Tax,
};

// A country that a change reaches, with the prefix it dials ahead of the
// change's number on each side (empty for a local number, an address, the web
// site and the tax text).
struct ChangedCountry {
    std::uint16_t id = 0;
    std::string oldDialPrefix;
    std::string newDialPrefix;
};

struct ProfileChange {
    ChangeTopic topic = ChangeTopic::Contact;
    std::size_t column = 0;  // the contact's, in kContactColumns
    // The contact as every country of the change sees it, without the dial
    // prefix, which is each country's own; kind Empty: it had none (nothing
    // else of an empty contact reaches a customer, so nothing else is kept).
    MatrixCell before;
    MatrixCell after;
    std::string oldText;  // the web site or the tax text
    std::string newText;
    std::vector<ChangedCountry> countries;  // in table order
};

// A change of a modem, phone, fax or help number, which each country may dial
// with its own prefix.
bool IsNumberChange(const ProfileChange& change);

// The changes from `old` to `now`, by contact in column order, then the web
// site and the tax text; within a contact, by the old and the new answer.
std::vector<ProfileChange> CompareMatrices(const ContactMatrix& old, const ContactMatrix& now);

// How every format reads a change. The texts are the profile's as they are:
// each renderer makes them safe for where they go.

// Between the old and the new value of a field.
inline constexpr std::string_view kChangeArrow = " \xe2\x86\x92 ";  // U+2192, an arrow

// "Example GmbH (Germany)": the office of a contact that is not empty.
std::string OfficeLabel(const MatrixCell& cell);

// "Example GmbH (Germany), from abroad": who serves a contact and how it is
// dialled; "(none)" for an empty one.
std::string ServedBy(const MatrixCell& cell);

// "Registration phone", "Web site" or "Tax".
std::string ChangeTitle(const ProfileChange& change);

// "Example GmbH (Germany), from abroad": who serves the contact on both
// sides; empty when that is among what changed.
std::string SharedOffice(const ProfileChange& change);

// One field whose value differs: "number", "30 5550 183", "30 5550 999".
struct FieldChange {
    std::string label;  // empty when the title names the one field (web site, tax)
    std::string before;
    std::string after;
};

// The fields that differ, each once: the serving office (name, country,
// local or from abroad), the number and its toll-free flag, or each address
// line; "(none)" stands for a value a side lacks.
std::vector<FieldChange> ChangedFields(const ProfileChange& change);

// What `country` dials, when that differs by country: the new number with the
// country's prefix ahead, or old → new when its prefix changes; empty for a
// number dialled as it stands, an address, the web site and the tax text.
std::string AsDialled(const ProfileChange& change, const ChangedCountry& country);

// The changes between two profiles, which are shown by these names.
struct ProfileDiff {
    std::string oldName;
    std::string newName;
    std::vector<ProfileChange> changes;
};

// Each change as its title, its changed fields and its countries, then the
// count; with `color`, each field's old value red and its new one green.
std::string RenderDiffText(const ProfileDiff& diff, bool color);

// The changes as one self-contained page.
std::string RenderDiffHtml(const ProfileDiff& diff);

}  // namespace vexmor::tool

#endif
