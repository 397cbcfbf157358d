// The few pieces of the Google Benchmark interface that our benchmarks use,
// for the Windows build: Debian ships Google Benchmark for Linux only. Each
// benchmark runs its loop until that has taken at least half a second (or the
// fixed number of iterations it asks for), and the mean time per iteration is
// printed in Google Benchmark's console layout, followed by its counters.
// --benchmark_filter picks runs by name as it does there.
#ifndef VEXMOR_BENCH_MINIMAL_BENCHMARK_H
#define VEXMOR_BENCH_MINIMAL_BENCHMARK_H

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond };

template <typename T>
inline void DoNotOptimize(T&& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

// A user counter: printed as name=value after the time.
struct Counter {
    Counter(double v = 0) : value(v) {}
    double value;
};

class State {
public:
    using Clock = std::chrono::steady_clock;

    State(std::int64_t argument, std::int64_t iterations) : argument_(argument), iterations_(iterations) {}

    std::int64_t range(int) const { return argument_; }
    std::int64_t iterations() const { return iterations_; }
    void SetBytesProcessed(std::int64_t) {}
    void SkipWithError(const char* message) {
        error_ = message;
        iterations_ = 0;
    }
    bool error_occurred() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Only the loop is timed, not the set-up before it.
    double Seconds() const { return std::chrono::duration<double>(stop_ - start_).count(); }

    std::map<std::string, Counter> counters;

    // The loop variable of `for (auto _ : state)`; a class type, so that an
    // unused one draws no warning.
    struct Value {
        Value() {}
        ~Value() {}
    };
    struct Iterator {
        State* state;
        std::int64_t left;
        bool operator!=(const Iterator&) {
            if (left > 0) return true;
            state->stop_ = Clock::now();
            return false;
        }
        void operator++() { --left; }
        Value operator*() const { return {}; }
    };
    Iterator begin() {
        start_ = stop_ = Clock::now();
        return {this, iterations_};
    }
    Iterator end() { return {this, 0}; }

private:
    std::int64_t argument_;
    std::int64_t iterations_;
    std::string error_;
    Clock::time_point start_{};
    Clock::time_point stop_{};
};

namespace internal {

struct Benchmark {
    std::string name;
    void (*function)(State&);
    std::vector<std::int64_t> arguments;
    TimeUnit unit = kNanosecond;
    std::int64_t fixedIterations = 0;  // 0: as many as fill half a second

    Benchmark* Arg(std::int64_t argument) {
        arguments.push_back(argument);
        return this;
    }
    Benchmark* Unit(TimeUnit timeUnit) {
        unit = timeUnit;
        return this;
    }
    Benchmark* Iterations(std::int64_t count) {
        fixedIterations = count;
        return this;
    }
};

inline std::vector<Benchmark*>& Registry() {
    static std::vector<Benchmark*> benchmarks;
    return benchmarks;
}

inline Benchmark* Register(const char* name, void (*function)(State&)) {
    Registry().push_back(new Benchmark{name, function, {}, kNanosecond, 0});
    return Registry().back();
}

inline std::string FullName(const Benchmark& benchmark, bool named, std::int64_t argument) {
    std::string name = named ? benchmark.name + "/" + std::to_string(argument) : benchmark.name;
    if (benchmark.fixedIterations > 0) name += "/iterations:" + std::to_string(benchmark.fixedIterations);
    return name;
}

inline void Print(const Benchmark& benchmark, bool named, std::int64_t argument, std::int64_t iterations,
                  const State& state) {
    const std::string name = FullName(benchmark, named, argument);
    if (state.error_occurred()) {
        std::printf("%-40s ERROR: %s\n", name.c_str(), state.error().c_str());
        return;
    }
    const double scale = benchmark.unit == kMillisecond ? 1e3 : benchmark.unit == kMicrosecond ? 1e6 : 1e9;
    const char* unit = benchmark.unit == kMillisecond ? "ms" : benchmark.unit == kMicrosecond ? "us" : "ns";
    std::printf("%-40s %12.1f %s %12lld", name.c_str(), state.Seconds() * scale / static_cast<double>(iterations), unit,
                static_cast<long long>(iterations));
    for (const auto& [counter, value] : state.counters) std::printf(" %s=%.10g", counter.c_str(), value.value);
    std::printf("\n");
}

// Only the runs whose full name matches `filter` (a regular expression), as
// with Google Benchmark's --benchmark_filter.
inline int RunAll(const std::string& filter) {
    const std::regex wanted(filter.empty() ? "." : filter);
    std::printf("%-40s %15s %12s\n", "Benchmark", "Time", "Iterations");
    for (Benchmark* benchmark : Registry()) {
        std::vector<std::int64_t> arguments = benchmark->arguments;
        const bool named = !arguments.empty();
        if (!named) arguments.push_back(0);
        for (std::int64_t argument : arguments) {
            if (!std::regex_search(FullName(*benchmark, named, argument), wanted)) continue;
            const bool fixed = benchmark->fixedIterations > 0;
            std::int64_t iterations = fixed ? benchmark->fixedIterations : 1;
            for (;;) {
                State state(argument, iterations);
                benchmark->function(state);
                const double seconds = state.Seconds();
                if (fixed || state.error_occurred() || seconds >= 0.5 || iterations >= (std::int64_t{1} << 30)) {
                    Print(*benchmark, named, argument, iterations, state);
                    break;
                }
                iterations *= seconds < 0.05 ? 10 : 2;
            }
        }
    }
    return 0;
}

// Of Google Benchmark's options only --benchmark_filter=REGEX is understood.
inline int Main(int argc, char** argv) {
    const std::string option = "--benchmark_filter=";
    std::string filter;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(option, 0) == 0) filter = argument.substr(option.size());
    }
    return RunAll(filter);
}

}  // namespace internal
}  // namespace benchmark

#define BENCHMARK_CONCAT_(a, b) a##b
#define BENCHMARK_CONCAT(a, b) BENCHMARK_CONCAT_(a, b)
#define BENCHMARK(function)                                                                                         \
    [[maybe_unused]] static ::benchmark::internal::Benchmark* BENCHMARK_CONCAT(benchmark_registration_, __LINE__) = \
        ::benchmark::internal::Register(#function, function)
#define BENCHMARK_MAIN()                                \
    int main(int argc, char** argv) {                   \
        return ::benchmark::internal::Main(argc, argv); \
    }

#endif
