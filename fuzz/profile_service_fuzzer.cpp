// The portable profile service on arbitrary file bytes, asked for values, key
// lists and section names with names, defaults and buffer sizes taken from the
// input. Every answer must stay inside its buffer and end with a NUL there; an
// answer into a small buffer must be the whole answer cut as the profile
// functions cut it (a value to size - 1 bytes; a list to size - 2 bytes that
// end in two NULs, result size - 2); the reader's growing key-name block must
// hold the whole list; GetInt must give its default for a missing value; the
// offices walked from the parse must equal the same offices read key by key.
// For one input in 16 the same bytes also go through a real file, and the
// file's answers must be the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "contacts/office_source.h"
#include "fuzz/fuzz_support.h"
#include "profile/profile_reader.h"
#include "profile/reader/profile_image.h"
#include "profile/reader/reader_service.h"

namespace vexmor::fuzz {
namespace {

// Names the library asks for, and names no profile has.
constexpr std::array<const char*, 8> kFixedNames = {"Offices", "WebSites", "SalesInformation", "TaxRates", "OfficeA",
                                                    "",        " ",        "no such name"};

// Defaults without quotes, so that their expected copies are plain cuts.
const std::array<std::string, 4> kDefaults = {"", "dflt", "  spaced  ", std::string(300, 'd')};

struct Choice {
    std::uint8_t section = 0;
    std::uint8_t sectionForm = 0;
    std::uint8_t key = 0;
    std::uint8_t keyForm = 0;
    std::uint16_t size = 0;
    std::uint8_t defaultText = 0;
};

// A name spelt as the file has it, in another letter case, or with blanks.
std::string Reshaped(std::string_view name, std::uint8_t form) {
    std::string text(name);
    switch (form % 4) {
        case 1:
            std::transform(text.begin(), text.end(), text.begin(),
                           [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
            break;
        case 2:
            std::transform(text.begin(), text.end(), text.begin(),
                           [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
            break;
        case 3: text = " \t" + text + "\t "; break;
        default: break;
    }
    return text;
}

// Null (a list), a fixed name, or one of `candidates` reshaped.
std::optional<std::string> ChooseName(std::uint8_t pick, std::uint8_t form,
                                      const std::vector<std::string_view>& candidates) {
    if (pick % 8 == 0) return std::nullopt;
    if (pick % 8 <= 2 || candidates.empty()) return std::string(kFixedNames[(pick / 8) % kFixedNames.size()]);
    return Reshaped(candidates[(pick / 8) % candidates.size()], form);
}

const char* CString(const std::optional<std::string>& name) {
    return name ? name->c_str() : nullptr;
}

std::uint32_t BufferSize(std::uint16_t pick) {
    // Mostly the sizes near the edges of the cut rules, sometimes up to 1023.
    return (pick & 0x8000u) != 0 ? (pick & 0x3FFu) : (pick & 0x0Fu);
}

struct Answer {
    std::uint32_t result;
    GuardedBuffer buffer;
};

Answer Ask(ProfileService& service, const char* section, const char* key, const std::string& dflt, std::uint32_t size) {
    Answer answer{0, GuardedBuffer(size)};
    answer.result = service.GetString(section, key, dflt.c_str(), answer.buffer.data(), size);
    return answer;
}

// What holds for every answer, whatever was asked.
void CheckBounded(const Answer& answer, std::uint32_t size) {
    FUZZ_CHECK(answer.buffer.GuardIntact(), "written past a buffer of %u bytes", size);
    if (size == 0) {
        FUZZ_CHECK(answer.result == 0, "size 0 answered %u", answer.result);
        FUZZ_CHECK(answer.buffer[0] == GuardedBuffer::kFill, "size 0 wrote a byte");
        return;
    }
    FUZZ_CHECK(answer.result <= size - 1, "result %u for size %u", answer.result, size);
    FUZZ_CHECK(answer.buffer[answer.result] == '\0', "no NUL at the result %u (size %u)", answer.result, size);
}

bool SameBytes(const Answer& answer, const char* expected, std::size_t count) {
    return std::memcmp(answer.buffer.data(), expected, count) == 0;
}

// A list (key names or section names) whose whole form is `whole` (result
// `length`), asked again with `size` bytes: whole when it fits in size - 2
// bytes, else cut to exactly size - 2 bytes followed by two NULs.
void CheckListCut(const Answer& cut, std::uint32_t size, const Answer& whole, std::uint32_t length) {
    if (length <= size - 2) {
        FUZZ_CHECK(cut.result == length, "a list of %u bytes answered %u in %u", length, cut.result, size);
        FUZZ_CHECK(SameBytes(cut, whole.buffer.data(), length + 1), "the list differs in %u", size);
        return;
    }
    FUZZ_CHECK(cut.result == size - 2, "a cut list answered %u in %u bytes", cut.result, size);
    FUZZ_CHECK(SameBytes(cut, whole.buffer.data(), size - 2), "the cut list is no prefix");
    FUZZ_CHECK(cut.buffer[size - 2] == '\0' && cut.buffer[size - 1] == '\0',
               "a cut list does not end in two NULs (size %u)", size);
}

// A whole list: empty, or names each with its NUL and one more NUL.
void CheckListShape(const Answer& whole, bool emptyNamesAllowed) {
    const std::uint32_t length = whole.result;
    if (length == 0) return;
    FUZZ_CHECK(whole.buffer[0] != '\0', "a list begins with an empty name");
    FUZZ_CHECK(whole.buffer[length - 1] == '\0' && whole.buffer[length] == '\0',
               "a list of %u bytes does not end in two NULs", length);
    if (!emptyNamesAllowed) {
        for (std::uint32_t i = 1; i < length; ++i) {
            FUZZ_CHECK(whole.buffer[i - 1] != '\0' || whole.buffer[i] != '\0', "an empty section name at %u", i);
        }
    }
}

// The bytes the reader's services are made from, for the reader's factory.
const std::string* gReaderBytes = nullptr;

std::unique_ptr<ProfileService> OpenReaderService(const std::string& /*path*/) {
    return OpenProfileServiceOnBytes(*gReaderBytes);
}

void CheckChoice(ProfileService& service, ProfileService* fileService, const Choice& choice, const ProfileImage& image,
                 const std::string& bytes) {
    std::vector<std::string_view> sectionNames;
    for (const ProfileSection& section : image.Sections()) sectionNames.push_back(image.Text(section.name));
    const std::optional<std::string> section = ChooseName(choice.section, choice.sectionForm, sectionNames);

    std::vector<std::string_view> keyNames;
    const ProfileSection* found = section ? image.FindSection(TrimProfileBlanks(*section)) : nullptr;
    if (found == nullptr && !image.Sections().empty()) found = &image.Sections()[choice.key % image.Sections().size()];
    if (found != nullptr) {
        for (const ProfileEntry& entry : image.Entries(*found)) keyNames.push_back(image.Text(entry.name));
    }
    const std::optional<std::string> key = ChooseName(choice.key, choice.keyForm, keyNames);
    const std::string& dflt = kDefaults[choice.defaultText % kDefaults.size()];
    const std::uint32_t size = BufferSize(choice.size);

    // Big enough for any answer: UTF-16 grows by half as UTF-8, and a list
    // adds at most one NUL per line.
    const auto wholeSize = static_cast<std::uint32_t>(4 * bytes.size() + 2 * dflt.size() + 64);
    // The small buffer first: the service builds a list only as far as a
    // buffer takes, so the whole answer then has to extend what it built.
    const Answer cut = Ask(service, CString(section), CString(key), dflt, size);
    const Answer whole = Ask(service, CString(section), CString(key), dflt, wholeSize);
    CheckBounded(whole, wholeSize);
    CheckBounded(cut, size);
    const std::uint32_t length = whole.result;

    if (fileService != nullptr) {
        for (const Answer* memory : {&whole, &cut}) {
            const std::uint32_t asked = memory->buffer.size();
            const Answer fromFile = Ask(*fileService, CString(section), CString(key), dflt, asked);
            FUZZ_CHECK(fromFile.result == memory->result && std::memcmp(fromFile.buffer.data(), memory->buffer.data(),
                                                                        asked + GuardedBuffer::kGuard) == 0,
                       "the file answers %u, memory %u (size %u)", fromFile.result, memory->result, asked);
        }
    }

    if (!section) {
        // Section names: never the default.
        CheckListShape(whole, false);
        FUZZ_CHECK(length < wholeSize - 2, "section names cut in a buffer of %u", wholeSize);
        if (size == 1) {
            FUZZ_CHECK(cut.result == 0, "size 1 answered %u", cut.result);
        } else if (size >= 2) {
            CheckListCut(cut, size, whole, length);
        }
    } else if (!key) {
        // Key names, or the default copied whole when there are none.
        const bool isDefault = length == dflt.size() && SameBytes(whole, dflt.data(), length) &&
                               (length == 0 || whole.buffer[length - 1] != '\0');
        if (isDefault || size <= 2) {
            // No room for a name: the default, cut like a value.
            const std::uint32_t expected = size == 0 ? 0 : std::min<std::uint32_t>(dflt.size(), size - 1);
            FUZZ_CHECK(cut.result == expected, "key list default: %u, expected %u in %u", cut.result, expected, size);
            FUZZ_CHECK(size == 0 || SameBytes(cut, dflt.data(), expected), "key list default differs");
        } else {
            CheckListShape(whole, true);
            FUZZ_CHECK(length < wholeSize - 2, "key names cut in a buffer of %u", wholeSize);
            CheckListCut(cut, size, whole, length);
        }

        // The reader grows its block until the list fits, default "".
        if (dflt.empty()) {
            ProfileReader reader(OpenReaderService);
            reader.SetPath("in memory");
            const HeapText list = reader.ReadKeyNames(section->c_str());
            FUZZ_CHECK(list != nullptr, "ReadKeyNames gave null");
            FUZZ_CHECK(std::memcmp(list.get(), whole.buffer.data(), length + 1) == 0,
                       "ReadKeyNames differs from the whole list");
        }
    } else {
        // A value: no NUL inside, and a smaller buffer holds its first bytes.
        FUZZ_CHECK(std::memchr(whole.buffer.data(), '\0', length) == nullptr, "a NUL inside a value of %u bytes",
                   length);
        if (size > 0) {
            const std::uint32_t expected = std::min(length, size - 1);
            FUZZ_CHECK(cut.result == expected, "value cut to %u, expected %u", cut.result, expected);
            FUZZ_CHECK(SameBytes(cut, whole.buffer.data(), expected), "the cut value differs");
        }

        ProfileReader reader(OpenReaderService);
        reader.SetPath("in memory");
        const std::string read = reader.ReadString(section->c_str(), key->c_str(), dflt.c_str());
        FUZZ_CHECK(read == std::string_view(whole.buffer.data(), std::min(length, 259u)),
                   "ReadString gave %zu bytes of a value of %u", read.size(), length);

        // A value that reads as empty gives GetInt's default.
        const std::int32_t number = service.GetInt(section->c_str(), key->c_str(), 7777);
        const Answer text = Ask(service, section->c_str(), key->c_str(), "", 30);
        FUZZ_CHECK(text.result != 0 || number == 7777, "GetInt of a missing value gave %d", number);
    }
    // Any names at all, also null ones, must not crash GetInt.
    service.GetInt(CString(section), CString(key), 0);
}

bool SameText(const OfficeText& a, const OfficeText& b) {
    return a.IsPresent() == b.IsPresent() && a.Text() == b.Text();
}

bool SameGroup(const ContactRecord& a, const ContactRecord& b) {
    return SameText(a.countries, b.countries) && SameText(a.mailAddress, b.mailAddress) &&
           SameText(a.modem.number, b.modem.number) && a.modem.tollFree == b.modem.tollFree &&
           SameText(a.phone.number, b.phone.number) && a.phone.tollFree == b.phone.tollFree &&
           SameText(a.fax.number, b.fax.number) && a.fax.tollFree == b.fax.tollFree &&
           SameText(a.help.number, b.help.number) && a.help.tollFree == b.help.tollFree;
}

// Each office the walk hands over, against the office of the next listed
// name read through one keyed read per office key on the same bytes.
class OfficeComparison final : public OfficeVisitor {
public:
    OfficeComparison() {
        reader_.SetPath("in memory");
        names_ = reader_.ReadKeyNames("Offices");
        next_ = names_ ? names_.get() : "";
    }

    void Visit(const OfficeRecord& walked) override {
        FUZZ_CHECK(*next_ != '\0', "more offices walked than listed");
        OfficeScope read;
        read.Record().Read(next_, reader_);
        next_ += std::strlen(next_) + 1;
        const OfficeRecord& r = read.Record();
        FUZZ_CHECK(SameText(walked.officeName, r.officeName) && SameText(walked.countryText, r.countryText) &&
                       SameText(walked.taxText, r.taxText),
                   "an office's own keys differ");
        FUZZ_CHECK(SameGroup(walked.registration.localGroup, r.registration.localGroup) &&
                       SameGroup(walked.registration.foreignGroup, r.registration.foreignGroup) &&
                       SameGroup(walked.instantSales.localGroup, r.instantSales.localGroup) &&
                       SameGroup(walked.instantSales.foreignGroup, r.instantSales.foreignGroup),
                   "an office's contact groups differ");
    }

    bool AllVisited() const { return *next_ == '\0'; }

private:
    ProfileReader reader_{OpenReaderService};
    HeapText names_;
    const char* next_ = "";
};

void CheckOffices() {
    ProfileReader reader(OpenReaderService);
    reader.SetPath("in memory");
    OfficeComparison comparison;
    VisitProfileOffices(reader, comparison);
    FUZZ_CHECK(comparison.AllVisited(), "fewer offices walked than listed");
}

}  // namespace
}  // namespace vexmor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexmor::fuzz;
    FuzzedDataProvider input(data, size);
    // The choices come off the input's end, so a plain profile is a good seed.
    const bool throughFile = input.ConsumeIntegralInRange<int>(0, 15) == 0;
    std::vector<Choice> choices(input.ConsumeIntegralInRange<std::size_t>(1, 6));
    for (Choice& choice : choices) {
        choice.section = input.ConsumeIntegral<std::uint8_t>();
        choice.sectionForm = input.ConsumeIntegral<std::uint8_t>();
        choice.key = input.ConsumeIntegral<std::uint8_t>();
        choice.keyForm = input.ConsumeIntegral<std::uint8_t>();
        choice.size = input.ConsumeIntegral<std::uint16_t>();
        choice.defaultText = input.ConsumeIntegral<std::uint8_t>();
    }
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    const vexmor::ProfileImage image = vexmor::ProfileImage::FromBytes(bytes);
    const auto service = vexmor::OpenProfileServiceOnBytes(bytes);
    std::unique_ptr<vexmor::ProfileService> fileService;
    if (throughFile) {
        static ScratchFile file;
        fileService = vexmor::OpenProfileService(file.Write(bytes));
    }
    gReaderBytes = &bytes;
    for (const Choice& choice : choices) CheckChoice(*service, fileService.get(), choice, image, bytes);
    CheckOffices();
    gReaderBytes = nullptr;
    return 0;
}
