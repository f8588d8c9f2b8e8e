// A run of slots of any lengths along one axis: where each starts, and which one lies at a distance.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace VQUi {

class Slots {
public:
    void Clear() { starts_.assign(1, 0); }
    void Append(float length) { starts_.push_back(Total() + std::max(0.f, length)); }

    int Count() const { return static_cast<int>(starts_.size()) - 1; }
    float Total() const { return starts_.back(); }
    // An index outside the run counts as its nearest end.
    float Start(int index) const { return starts_[std::clamp(index, 0, Count())]; }
    float Length(int index) const { return index >= 0 && index < Count() ? Start(index + 1) - Start(index) : 0; }

    // The first slot for a distance before the run, none for one past it. A border belongs to the slot after it.
    std::optional<int> At(float distance) const {
        if (Count() == 0 || distance > Total()) return std::nullopt;
        const auto next = std::ranges::upper_bound(starts_, distance);
        return std::clamp(static_cast<int>(next - starts_.begin()) - 1, 0, Count() - 1);
    }

    // The slot whose start is nearest. The run must not be empty.
    int Nearest(float distance) const {
        const int index = At(distance).value_or(Count() - 1);
        const bool past_middle = distance - Start(index) >= Length(index) / 2;
        return std::min(index + past_middle, Count() - 1);
    }

private:
    std::vector<float> starts_{0};  // One more than there are slots: the total comes last.
};

}  // namespace VQUi
