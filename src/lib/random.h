// The one seam for chance: the C library's 48-bit generator, with a seed that a test can pin.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace VQLib {

class Random48 {
public:
    explicit Random48(int64_t seed = 0);

    // 0 to 2^31 - 1, as `lrand48`.
    int Next();
    // At least 0 and below 1, as `drand48`.
    double NextReal();
    // `Next() % bound`, or 0 for a bound below 1.
    int Below(int bound);
    // `low` to `high`, both included; `low` when the range is empty.
    int Between(int low, int high);

private:
    std::array<unsigned short, 3> state_;
};

// The game's generator, for the main thread only. Other threads keep a `Random48` of their own.
Random48& Random();

// A seed for a new generator: the current time, unless one is pinned. Safe from any thread.
int64_t FreshSeed();
// Makes `FreshSeed` answer `seed`; nullopt returns to the time.
void PinSeed(std::optional<uint32_t> seed);

}  // namespace VQLib
