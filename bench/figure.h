// A benchmark here yields one figure and names the bar that the figure must not exceed.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace bench {

struct Figure {
    std::string name;  // "net: receiving small frames, against a bare loop"
    std::string unit;  // "x", "ms", "allocations"
    double bar;
    std::function<double()> measure;
};

// Adds a figure to the table: `const bool kRegistered = bench::Add({...});` at namespace scope.
bool Add(Figure figure);

// The wall time of `work` in milliseconds: the best of several runs, since noise only ever adds.
double Milliseconds(const std::function<void()>& work, int runs = 7);

// The 99th percentile of the CPU time, in milliseconds, that this thread spends in each of `count` calls of `frame`.
double SlowFrameMilliseconds(const std::function<void()>& frame, int count);
double SlowFrameMilliseconds(const std::function<void()>& frame, const std::function<bool()>& done);

// How many times `work` allocates on this thread.
size_t Allocations(const std::function<void()>& work);

}  // namespace bench
