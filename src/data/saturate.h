// A table can be replaced by a download, so its numbers may be anything. These bring any result back into an int.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace VQData {

inline int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int Sum(int a, int b) {
    return Saturate(int64_t{a} + b);
}

// Rounds toward zero. What is not a number gives 0.
inline int Truncate(float value) {
    constexpr float kBeyondInt = 4e9F;
    return std::isnan(value) ? 0 : Saturate(static_cast<int64_t>(std::clamp(value, -kBeyondInt, kBeyondInt)));
}

}  // namespace VQData
