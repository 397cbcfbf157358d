// The matrix as one fact per line, for git's diff driver: every line names its
// country and contact, so a changed number, street or web address shows in
// `git diff` as one removed and one added line per country that gets it, and
// each such line reads alone in a hunk.
#include <string>
#include <string_view>
#include <vector>

#include "vexmor/matrix/contact_matrix.h"
#include "vexmor/text/library_texts.h"
#include "vexmor/text/terminal_text.h"

namespace vexmor::tool {
namespace {

// What an empty value is shown as: a diff line must not end in a blank.
constexpr std::string_view kNone = "(none)";

std::string ValueOrNone(std::string_view text) {
    return text.empty() ? std::string(kNone) : TerminalSafe(text);
}

// The dialling prefix ends in a blank ("00 1 ") to sit ahead of a number;
// alone on a line the blank would be invisible noise.
std::string_view WithoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// "Example GmbH (country 1080 Germany), local".
std::string Office(const MatrixCell& cell) {
    std::string text = cell.office.empty() ? "(office without a name)" : TerminalSafe(cell.office);
    text += " (country " + std::to_string(cell.officeCountry);
    const std::string country = CountryName(cell.officeCountry);
    if (!country.empty()) text += " " + TerminalSafe(country);
    return text + "), " + (cell.local ? "local" : "from abroad");
}

class FactWriter {
public:
    explicit FactWriter(std::string& out) : out_(out) {}

    void StartCountry(const MatrixRow& row) { country_ = std::to_string(row.country) + " " + TerminalSafe(row.name); }

    // One line: "1080 Germany / Registration phone / number: 030 5550 181".
    void Contact(std::string_view contact, std::string_view fact, const std::string& value) {
        out_ += country_;
        out_ += " / ";
        out_ += contact;
        EndWith(fact, value);
    }

    // A fact of the country itself: "1080 Germany / web site: ...".
    void CountryFact(std::string_view fact, const std::string& value) {
        out_ += country_;
        EndWith(fact, value);
    }

private:
    // " / number: 030 5550 181" and the line end.
    void EndWith(std::string_view fact, const std::string& value) {
        out_ += " / ";
        out_ += fact;
        out_ += ": ";
        out_ += value;
        out_ += '\n';
    }

    std::string& out_;
    std::string country_;
};

void NumberFacts(FactWriter& facts, std::string_view contact, const MatrixCell& cell) {
    facts.Contact(contact, "number", ValueOrNone(cell.raw));
    facts.Contact(contact, "toll-free", cell.tollFree ? "yes" : "no");
    facts.Contact(contact, "dial prefix", ValueOrNone(WithoutTrailingBlanks(cell.dialPrefix)));
    facts.Contact(contact, "office", Office(cell));
}

// Each address line on its own, numbered, so that a changed street is one
// line of the diff and not the whole address.
void AddressFacts(FactWriter& facts, std::string_view contact, const MatrixCell& cell) {
    const std::vector<std::string> lines = AddressLines(cell.raw);
    if (lines.empty()) facts.Contact(contact, "address", std::string(kNone));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        facts.Contact(contact, "line " + std::to_string(i + 1), lines[i].empty() ? "(empty)" : TerminalSafe(lines[i]));
    }
    facts.Contact(contact, "office", Office(cell));
}

}  // namespace

std::string RenderMatrixFacts(const ContactMatrix& matrix) {
    std::string out = matrix.profilePath.empty() ? "" : "profile: " + TerminalSafe(matrix.profilePath) + "\n";
    // The same text for every country: once, not 236 times.
    out += "tax text: " + ValueOrNone(matrix.taxInformation) + "\n";
    FactWriter facts(out);
    for (const MatrixRow& row : matrix.rows) {
        facts.StartCountry(row);
        for (std::size_t column = 0; column < kContactCount; ++column) {
            if (IsAddressColumn(column)) {
                AddressFacts(facts, kContactColumns[column], row.cells[column]);
            } else {
                NumberFacts(facts, kContactColumns[column], row.cells[column]);
            }
        }
        facts.CountryFact(row.defaultWebSite ? "web site (the default)" : "web site", ValueOrNone(row.webSite));
    }
    return out;
}

}  // namespace vexmor::tool
