// The few pieces of the Google Benchmark interface that our benchmarks use,
// for the Windows build: Debian ships Google Benchmark for Linux only. Each
// benchmark runs until it has taken at least half a second, and the mean time
// per iteration is printed in Google Benchmark's console layout.
#ifndef VEXMOR_BENCH_MINIMAL_BENCHMARK_H
#define VEXMOR_BENCH_MINIMAL_BENCHMARK_H

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace benchmark {

enum TimeUnit { kNanosecond, kMicrosecond, kMillisecond };

template <typename T>
inline void DoNotOptimize(T&& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

class State {
public:
    State(std::int64_t argument, std::int64_t iterations) : argument_(argument), iterations_(iterations) {}

    std::int64_t range(int) const { return argument_; }
    std::int64_t iterations() const { return iterations_; }
    void SetBytesProcessed(std::int64_t) {}

    // The loop variable of `for (auto _ : state)`; a class type, so that an
    // unused one draws no warning.
    struct Value {
        Value() {}
        ~Value() {}
    };
    struct Iterator {
        std::int64_t left;
        bool operator!=(const Iterator&) const { return left > 0; }
        void operator++() { --left; }
        Value operator*() const { return {}; }
    };
    Iterator begin() { return {iterations_}; }
    Iterator end() { return {0}; }

private:
    std::int64_t argument_;
    std::int64_t iterations_;
};

namespace internal {

struct Benchmark {
    std::string name;
    void (*function)(State&);
    std::vector<std::int64_t> arguments;
    TimeUnit unit = kNanosecond;

    Benchmark* Arg(std::int64_t argument) {
        arguments.push_back(argument);
        return this;
    }
    Benchmark* Unit(TimeUnit timeUnit) {
        unit = timeUnit;
        return this;
    }
};

inline std::vector<Benchmark*>& Registry() {
    static std::vector<Benchmark*> benchmarks;
    return benchmarks;
}

inline Benchmark* Register(const char* name, void (*function)(State&)) {
    Registry().push_back(new Benchmark{name, function, {}, kNanosecond});
    return Registry().back();
}

inline int RunAll() {
    using Clock = std::chrono::steady_clock;
    std::printf("%-40s %15s %12s\n", "Benchmark", "Time", "Iterations");
    for (Benchmark* benchmark : Registry()) {
        std::vector<std::int64_t> arguments = benchmark->arguments;
        const bool named = !arguments.empty();
        if (!named) arguments.push_back(0);
        for (std::int64_t argument : arguments) {
            std::int64_t iterations = 1;
            double seconds = 0;
            for (;;) {
                State state(argument, iterations);
                const auto start = Clock::now();
                benchmark->function(state);
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
                if (seconds >= 0.5 || iterations >= (std::int64_t{1} << 30)) break;
                iterations *= seconds < 0.05 ? 10 : 2;
            }
            const double scale = benchmark->unit == kMillisecond ? 1e3 : benchmark->unit == kMicrosecond ? 1e6 : 1e9;
            const char* unit = benchmark->unit == kMillisecond ? "ms" : benchmark->unit == kMicrosecond ? "us" : "ns";
            const std::string name = named ? benchmark->name + "/" + std::to_string(argument) : benchmark->name;
            std::printf("%-40s %12.1f %s %12lld\n", name.c_str(), seconds * scale / static_cast<double>(iterations),
                        unit, static_cast<long long>(iterations));
        }
    }
    return 0;
}

}  // namespace internal
}  // namespace benchmark

#define BENCHMARK_CONCAT_(a, b) a##b
#define BENCHMARK_CONCAT(a, b) BENCHMARK_CONCAT_(a, b)
#define BENCHMARK(function)                                                                                         \
    [[maybe_unused]] static ::benchmark::internal::Benchmark* BENCHMARK_CONCAT(benchmark_registration_, __LINE__) = \
        ::benchmark::internal::Register(#function, function)
#define BENCHMARK_MAIN()                        \
    int main() {                                \
        return ::benchmark::internal::RunAll(); \
    }

#endif
