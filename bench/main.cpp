// Measures every figure and prints it beside its bar. An argument picks the figures whose names hold it.
#include <chrono>
#include <cstdlib>
#include <new>

#include <fmt/format.h>

#include "figure.h"

namespace {

// Counted per thread, so what other threads allocate meanwhile does not show in a figure.
thread_local size_t g_allocations = 0;

// Made on first use, because Add is called while the globals of other source files are still being
// set up, in no fixed order between files.
std::vector<bench::Figure>& Figures() {
    static std::vector<bench::Figure> figures;
    return figures;
}

}  // namespace

// Replaces the global operator for the whole program. The default array form calls this one and is
// counted too; direct calls of malloc are not.
[[gnu::noinline]] void* operator new(size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace bench {

bool Add(Figure figure) {
    Figures().push_back(std::move(figure));
    return true;
}

double Milliseconds(const std::function<void()>& work, int runs) {
    std::chrono::duration<double, std::milli> best = std::chrono::hours(1);
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

double SlowFrameMilliseconds(const std::function<void()>& frame, int count) {
    // The frame runs before the first check: a count of 3 gives false, false, true, so three
    // frames. A count of zero or less still runs one.
    return SlowFrameMilliseconds(frame, [&count] { return --count <= 0; });
}

double SlowFrameMilliseconds(const std::function<void()>& frame, const std::function<bool()>& done) {
    // CPU time of this thread alone, so sleeping, waiting and the work of other threads are left
    // out.
    const auto cpu_milliseconds = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    std::vector<double> times;
    do {
        const double start = cpu_milliseconds();
        frame();
        times.push_back(cpu_milliseconds() - start);
    } while (!done());
    std::ranges::sort(times);
    // At least one frame has run, so the index is valid: one time gives index 0, and 100 times
    // give index 99, the slowest.
    return times[times.size() * 99 / 100];
}

size_t Allocations(const std::function<void()>& work) {
    const size_t before = g_allocations;
    work();
    return g_allocations - before;
}

}  // namespace bench

int main(int argc, char** argv) {
    // Set before any figure runs, since SDL reads them when it starts a subsystem. Probes inherit
    // them as child processes.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    int misses = 0;
    fmt::print("{:<84}{:>10}{:>10}\n", "figure", "measured", "bar");
    for (const bench::Figure& figure : Figures()) {
        if (argc > 1 && figure.name.find(argv[1]) == std::string::npos) continue;
        const double value = figure.measure();
        // Equal counts as met, which is what lets a bar of 0 allocations pass.
        const bool met = value <= figure.bar;
        misses += !met;
        fmt::print("{:<84}{:>10.2f}{:>10.2f} {:<12}{}\n", figure.name, value, figure.bar, figure.unit,
                   met ? "" : "MISSED");
        std::fflush(stdout);
    }
    return misses == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
