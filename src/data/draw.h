// Drawing one row of a catalogue by chance.
#pragma once

#include <vector>

#include "lib/random.h"

namespace VQData {

inline bool IsWithin(int draw_value, int low, int high) {
    return low <= draw_value && draw_value <= high;
}

template <class Row>
const Row* PickOne(const std::vector<const Row*>& rows, VQLib::Random48& random) {
    return rows.empty() ? nullptr : rows[random.Below(static_cast<int>(rows.size()))];
}

}  // namespace VQData
