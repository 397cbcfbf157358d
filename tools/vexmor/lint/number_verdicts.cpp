#include "vexmor/lint/number_verdicts.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "vexmor/text/utf8_character.h"

namespace vexmor::tool::lint {
namespace {

// Enough for the numbers of a few profiles of 10 000 offices.
constexpr std::size_t kMostVerdicts = 1 << 18;

// Fewer new numbers than this are judged on the calling thread: starting
// threads would cost more than it saves.
constexpr std::size_t kJudgedPerThread = 512;

// Region and calling code never hold the separator; a number may, so it comes last.
std::string KeyOf(const std::string& number, const std::string& region, const std::string& callingCode, bool local) {
    std::string key = region;
    key += '\n';
    key += local ? callingCode : "+" + callingCode;
    key += '\n';
    key += number;
    return key;
}

// The verdicts so far, shared by every thread.
struct VerdictCache {
    std::mutex lock;
    std::unordered_map<std::string, NumberVerdict> verdicts;

    // Held: `lock`.
    void Keep(std::string key, const NumberVerdict& verdict) {
        if (verdicts.size() >= kMostVerdicts) verdicts.clear();
        verdicts.emplace(std::move(key), verdict);
    }
};

VerdictCache& Cache() {
    static VerdictCache cache;
    return cache;
}

}  // namespace

NumberVerdict JudgeNumber(const std::string& number, const std::string& region, const std::string& callingCode,
                          bool local) {
    std::string key = KeyOf(number, region, callingCode, local);
    VerdictCache& cache = Cache();
    {
        const std::lock_guard<std::mutex> held(cache.lock);
        if (const auto found = cache.verdicts.find(key); found != cache.verdicts.end()) return found->second;
    }
    NumberVerdict verdict = CheckNumber(number, region, callingCode, local);
    const std::lock_guard<std::mutex> held(cache.lock);
    cache.Keep(std::move(key), verdict);
    return verdict;
}

std::vector<NumberVerdict> JudgeNumbers(const std::vector<NumberQuestion>& questions, std::size_t threads) {
    std::vector<NumberVerdict> verdicts(questions.size());
    std::vector<std::string> keys(questions.size());
    // The questions asked before in this batch: the first asking is judged, the others copy it.
    std::unordered_map<std::string_view, std::size_t> firstAsked;
    std::vector<std::pair<std::size_t, std::size_t>> repeats;  // (question, its first asking)
    std::vector<std::size_t> unknown;
    VerdictCache& cache = Cache();
    {
        const std::lock_guard<std::mutex> held(cache.lock);
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const NumberQuestion& question = questions[i];
            keys[i] = KeyOf(question.number, question.region, question.callingCode, question.local);
            if (const auto found = cache.verdicts.find(keys[i]); found != cache.verdicts.end()) {
                verdicts[i] = found->second;
            } else if (const auto [first, fresh] = firstAsked.try_emplace(keys[i], i); !fresh) {
                repeats.emplace_back(i, first->second);
            } else {
                unknown.push_back(i);
            }
        }
    }
    const auto judge = [&](std::size_t first, std::size_t step) {
        for (std::size_t at = first; at < unknown.size(); at += step) {
            const NumberQuestion& question = questions[unknown[at]];
            verdicts[unknown[at]] = CheckNumber(question.number, question.region, question.callingCode, question.local);
        }
    };
    if (threads == 0) {
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        threads = std::min<std::size_t>({cores, 8, unknown.size() / kJudgedPerThread + 1});
    }
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(judge, t, threads);
    judge(0, threads);
    for (std::thread& helper : helpers) helper.join();
    for (const auto& [question, first] : repeats) verdicts[question] = verdicts[first];
    firstAsked.clear();  // it views the keys, which the cache takes
    const std::lock_guard<std::mutex> held(cache.lock);
    for (const std::size_t i : unknown) cache.Keep(std::move(keys[i]), verdicts[i]);
    return verdicts;
}

ForeignDigits FindForeignDigits(std::string_view text) {
    ForeignDigits found;
    for (std::size_t at = 0; at < text.size();) {
        std::uint32_t codePoint = 0;
        const std::size_t size =
            static_cast<unsigned char>(text[at]) < 0x80 ? 0 : Utf8CharacterLength(text, at, &codePoint);
        if (size == 0) {
            ++at;
            continue;
        }
        const char digit = DigitReadAs(text.substr(at, size));
        if (digit != '\0' && found.count++ == 0) {
            found.first = at;
            found.bytes = size;
            found.codePoint = codePoint;
            found.ascii = digit;
        }
        at += size;
    }
    return found;
}

void ForgetNumberVerdicts() {
    VerdictCache& cache = Cache();
    const std::lock_guard<std::mutex> held(cache.lock);
    cache.verdicts.clear();
}

}  // namespace vexmor::tool::lint
