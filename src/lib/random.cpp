/*
 * Wraps `nrand48` and `erand48` around a state kept in each object, so generators do not disturb
 * one another. The pinned seed is atomic because any thread may ask for one.
 */
#include "lib/random.h"

#include <atomic>
#include <cstdlib>

#include "lib/clock.h"

namespace VQLib {
namespace {

constexpr unsigned short kLowWordOfSeed = 0x330E;  // What `srand48` puts there.
// Pinned seeds are unsigned 32-bit values, so none can equal this.
constexpr int64_t kNotPinned = -1;

std::atomic<int64_t> g_pinned_seed = kNotPinned;
Random48 g_random;

}  // namespace

Random48::Random48(int64_t seed)
    : state_{kLowWordOfSeed, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)} {}

int Random48::Next() {
    return static_cast<int>(nrand48(state_.data()));
}

double Random48::NextReal() {
    return erand48(state_.data());
}

int Random48::Below(int bound) {
    return bound < 1 ? 0 : Next() % bound;
}

int Random48::Between(int low, int high) {
    // The width is computed in 64 bits, since `high - low + 1` can overflow an int.
    return high < low ? low : static_cast<int>(low + Next() % (int64_t{high} - low + 1));
}

Random48& Random() {
    return g_random;
}

int64_t FreshSeed() {
    const int64_t pinned = g_pinned_seed;
    return pinned == kNotPinned ? Now() : pinned;
}

void PinSeed(std::optional<uint32_t> seed) {
    g_pinned_seed = seed ? int64_t{*seed} : kNotPinned;
}

}  // namespace VQLib
