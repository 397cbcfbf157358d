#include "vexmor/lint/office_keys.h"

#include "contacts/office_keys.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <optional>

#include "contacts/profile_names.h"
#include "vexmor/text/edit_distance.h"

namespace vexmor::tool {
namespace {

using namespace profile_names;

// Every word a key of an office section is made of, indexed by OfficeWord.
constexpr auto& kWords = kOfficeWords;

constexpr std::size_t WordIndex(OfficeWord word) {
    return static_cast<std::size_t>(word);
}

using Words = std::vector<std::size_t>;  // indices into kWords

// Each key's words (the library's table's), in key order, as word indices.
struct KeyTable {
    std::vector<Words> words;
};

const KeyTable& Table() {
    static const KeyTable kTable = [] {
        KeyTable built;
        for (const OfficeKeyInfo& info : kOfficeKeys) {
            Words words;
            for (std::size_t w = 0; w < info.wordCount; ++w) words.push_back(WordIndex(info.words[w]));
            built.words.push_back(std::move(words));
        }
        return built;
    }();
    return kTable;
}

Words Sorted(Words words) {
    std::sort(words.begin(), words.end());
    return words;
}

// How many words are in one list and not in the other, repeats counted.
std::size_t WordDifference(Words a, Words b) {
    a = Sorted(std::move(a));
    b = Sorted(std::move(b));
    Words common;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(common));
    return a.size() + b.size() - 2 * common.size();
}

// The key made of exactly these words in some order.
const OfficeKey* KeyOfWords(const Words& words) {
    const KeyTable& table = Table();
    const Words wanted = Sorted(words);
    for (std::size_t i = 0; i < table.words.size(); ++i) {
        if (Sorted(table.words[i]) == wanted) return &kOfficeKeys[i];
    }
    return nullptr;
}

Words Without(const Words& words, std::size_t word) {
    Words rest;
    for (std::size_t w : words) {
        if (w != word) rest.push_back(w);
    }
    return rest;
}

// The cheapest way from position 0 to the end as a list of words, found by
// offering each move once its start is reached, in order of the starts.
class CheapestWords {
public:
    explicit CheapestWords(std::size_t length) : best_(length + 1) { best_[0].cost = 0; }

    bool Reached(std::size_t at) const { return best_[at].cost != kNone; }
    void Offer(std::size_t from, std::size_t to, std::size_t cost, std::size_t word) {
        Step& next = best_[to];
        if (best_[from].cost + cost < next.cost) next = Step{best_[from].cost + cost, from, word};
    }
    // None when no moves reach the end.
    std::optional<Words> Result() const {
        if (!Reached(best_.size() - 1)) return std::nullopt;
        Words words;
        for (std::size_t at = best_.size() - 1; at > 0; at = best_[at].from) words.push_back(best_[at].word);
        std::reverse(words.begin(), words.end());
        return words;
    }

private:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
    struct Step {
        std::size_t cost = kNone;
        std::size_t from = 0;
        std::size_t word = 0;
    };
    std::vector<Step> best_;
};

// `name` written wholly in key words, letter case ignored, in as few words as
// possible; none when some part of it is no key word.
std::optional<Words> SplitIntoWords(std::string_view name) {
    const std::string lower = Lower(name);
    if (lower.empty()) return std::nullopt;
    CheapestWords path(lower.size());
    for (std::size_t at = 0; at < lower.size(); ++at) {
        if (!path.Reached(at)) continue;
        for (std::size_t w = 0; w < std::size(kWords); ++w) {
            const std::string word = Lower(kWords[w].text);
            if (lower.compare(at, word.size(), word) == 0) path.Offer(at, at + word.size(), 1, w);
        }
    }
    return path.Result();
}

// The parts of a name as a person wrote them: split before a capital that
// follows a small letter or digit, and at '_', '-', '.' and blanks.
std::vector<std::string> CamelParts(std::string_view name) {
    std::vector<std::string> parts;
    std::string part;
    auto isLower = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_' || c == '-' || c == '.' || c == ' ' || c == '\t') {
            if (!part.empty()) parts.push_back(std::move(part));
            part.clear();
            continue;
        }
        if (c >= 'A' && c <= 'Z' && i > 0 && isLower(name[i - 1]) && !part.empty()) {
            parts.push_back(std::move(part));
            part.clear();
        }
        part += c;
    }
    if (!part.empty()) parts.push_back(std::move(part));
    return parts;
}

// Each part (or two parts together, for "InstantSales" and "MailAddress")
// taken as the key word it is closest to, allowing a slip or two per word;
// none when some part is near no key word.
std::optional<Words> GuessWords(std::string_view name) {
    const std::vector<std::string> parts = CamelParts(name);
    if (parts.empty()) return std::nullopt;
    CheapestWords path(parts.size());
    for (std::size_t at = 0; at < parts.size(); ++at) {
        if (!path.Reached(at)) continue;
        std::string joined;
        for (std::size_t take = 1; take <= 2 && at + take <= parts.size(); ++take) {
            joined += Lower(parts[at + take - 1]);
            for (std::size_t w = 0; w < std::size(kWords); ++w) {
                const std::string word = Lower(kWords[w].text);
                const std::size_t distance = EditDistance(joined, word);
                const std::size_t allowed = word.size() >= 6 ? 2 : 1;
                if (distance <= allowed && distance * 2 < joined.size()) path.Offer(at, at + take, distance, w);
            }
        }
    }
    return path.Result();
}

// "Countries, Modem, Phone, Fax, Help or MailAddress"
std::string ItemWords() {
    std::vector<std::string_view> items;
    for (const OfficeWordInfo& word : kWords) {
        if (word.wordClass == WordClass::PhoneItem || word.wordClass == WordClass::TextItem) items.push_back(word.text);
    }
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ");
        text += items[i];
    }
    return text;
}

// What a list of key words lacks or has too much of to be a key.
std::string WhatIsWrong(const Words& words) {
    std::size_t services = 0, groups = 0, items = 0, suffixes = 0, officeWords = 0;
    const OfficeWordInfo* item = nullptr;
    for (std::size_t w : words) {
        switch (kWords[w].wordClass) {
            case WordClass::Service: ++services; break;
            case WordClass::Group: ++groups; break;
            case WordClass::PhoneItem:
            case WordClass::TextItem:
                ++items;
                item = &kWords[w];
                break;
            case WordClass::Suffix: ++suffixes; break;
            case WordClass::OfficeWord: ++officeWords; break;
        }
    }
    if (officeWords > 0) return "";
    std::vector<std::string> wrong;
    if (services == 0)
        wrong.push_back(std::string("it has no service word (") + kRegistration + " or " + kInstantSales + ")");
    if (groups == 0) wrong.push_back(std::string("it has no group word (") + kLocal + " or " + kForeign + ")");
    if (items == 0) wrong.push_back("it has no item word (" + ItemWords() + ")");
    if (services > 1) wrong.push_back("it has two service words");
    if (groups > 1) wrong.push_back("it has two group words");
    if (items > 1) wrong.push_back("it has two item words");
    if (items == 1 && item->wordClass == WordClass::PhoneItem && suffixes == 0)
        wrong.push_back(std::string(item->text) + " needs " + kNumber + " or " + kFree + " after it");
    if (items == 1 && item->wordClass == WordClass::TextItem && suffixes > 0)
        wrong.push_back(std::string(item->text) + " takes no " + kNumber + " or " + kFree);
    std::string text;
    for (const std::string& part : wrong) text += (text.empty() ? "" : ", ") + part;
    return text;
}

bool HasOfficeWord(const Words& words) {
    return std::any_of(words.begin(), words.end(),
                       [](std::size_t w) { return kWords[w].wordClass == WordClass::OfficeWord; });
}

// The key with the fewest words to add or drop, then the fewest letters to
// change; a contact key for contact words, one of the three others for theirs.
const OfficeKey& ClosestKey(std::string_view name, const Words& words) {
    const KeyTable& table = Table();
    const std::string lower = Lower(name);
    const bool officeWords = HasOfficeWord(words);
    std::size_t best = 0;
    std::pair<std::size_t, std::size_t> bestScore{std::numeric_limits<std::size_t>::max(), 0};
    for (std::size_t i = 0; i < table.words.size(); ++i) {
        if (HasOfficeWord(table.words[i]) != officeWords) continue;
        const std::pair<std::size_t, std::size_t> score{WordDifference(words, table.words[i]),
                                                        EditDistance(lower, Lower(kOfficeKeys[i].Name()))};
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return kOfficeKeys[best];
}

// What is wrong with a name, and the one key it was probably meant as, where
// there is one.
struct KeyAdvice {
    std::string why;
    const OfficeKey* meant = nullptr;
};

KeyAdvice ExplainWords(std::string_view name, const Words& words, bool exact) {
    if (const OfficeKey* key = KeyOfWords(words)) {
        if (exact)
            return {"its words are in the wrong order: write " + std::string(key->Name()) +
                        " (service, group, item, then " + kNumber + " or " + kFree + ")",
                    key};
        return {"did you mean " + std::string(key->Name()) + "?", key};
    }
    const auto number = std::find(words.begin(), words.end(), WordIndex(OfficeWord::Number));
    const auto free = std::find(words.begin(), words.end(), WordIndex(OfficeWord::Free));
    if (number != words.end() && free != words.end()) {
        const OfficeKey* numberKey = KeyOfWords(Without(words, WordIndex(OfficeWord::Free)));
        const OfficeKey* freeKey = KeyOfWords(Without(words, WordIndex(OfficeWord::Number)));
        if (numberKey != nullptr && freeKey != nullptr) {
            return {std::string(kNumber) + " and " + kFree + " make two keys: " + std::string(numberKey->Name()) +
                    " holds the number, " + std::string(freeKey->Name()) + " is 1 when it is toll-free"};
        }
    }
    // A telephone-type item without its suffix most likely meant the number.
    Words withNumber = words;
    withNumber.push_back(WordIndex(OfficeWord::Number));
    const OfficeKey* completed = KeyOfWords(withNumber);
    const OfficeKey& meant = completed != nullptr ? *completed : ClosestKey(name, words);
    const std::string wrong = WhatIsWrong(words);
    const std::string didYouMean = "did you mean " + std::string(meant.Name()) + "?";
    return {wrong.empty() ? didYouMean : wrong + ": " + didYouMean, &meant};
}

KeyAdvice AdviseOnKey(std::string_view name) {
    if (const std::optional<Words> words = SplitIntoWords(name)) return ExplainWords(name, *words, true);
    // A slip of a letter or two somewhere in the name.
    const std::string lower = Lower(name);
    const OfficeKey* nearest = nullptr;
    std::size_t nearestDistance = std::numeric_limits<std::size_t>::max();
    for (const OfficeKey& key : kOfficeKeys) {
        const std::size_t distance = EditDistance(lower, Lower(key.Name()));
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &key;
        }
    }
    if (nearest != nullptr && nearestDistance <= std::max<std::size_t>(2, name.size() / 6))
        return {"did you mean " + std::string(nearest->Name()) + "?", nearest};
    // Slips and words out of order at once.
    if (const std::optional<Words> words = GuessWords(name)) return ExplainWords(name, *words, false);
    return {};
}

}  // namespace

std::string KeyName(int slot) {
    return std::string(kOfficeKeys[static_cast<std::size_t>(slot)].Name());
}

std::string GroupName(int group) {
    return std::string(OfficeWordText(kOfficeServices[group / kGroupsPerService])) +
           std::string(OfficeWordText(kOfficeGroupsOfService[group % kGroupsPerService].word));
}

const OfficeKey* FindOfficeKey(std::string_view name) {
    const int slot = OfficeKeySlot(name);
    return slot < 0 ? nullptr : &kOfficeKeys[static_cast<std::size_t>(slot)];
}

std::string ExplainUnknownOfficeKey(std::string_view name) {
    return AdviseOnKey(name).why;
}

const OfficeKey* MeantOfficeKey(std::string_view name) {
    return AdviseOnKey(name).meant;
}

}  // namespace vexmor::tool
