// The types that messages and records are made of. Each has alignment 1 and starts zeroed, so a struct of them is
// packed without any pragma, and its fields can be bound to references and formatted like any other value.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "lib/utf8.h"

// Pins where a field lies; offsets in a message count from the start of the frame.
#define PIN_OFFSET(Struct, field, offset) static_assert(offsetof(Struct, field) == (offset))

namespace VQMSG {

static_assert(std::endian::native == std::endian::little, "fields are copied to the wire as they lie in memory");

// A number or an enum at any address. It converts both ways by itself; `Get` is for the places where C++ wants two
// operands of one type, such as `std::min` and `?:`.
template <class T>
class [[gnu::packed]] Packed {
public:
    constexpr Packed() = default;
    constexpr Packed(T value) : value_(value) {}

    constexpr operator T() const { return value_; }
    constexpr T Get() const { return value_; }

    constexpr Packed& operator+=(T amount) { return *this = static_cast<T>(value_ + amount); }
    constexpr Packed& operator-=(T amount) { return *this = static_cast<T>(value_ - amount); }
    constexpr Packed& operator++() { return *this += 1; }
    constexpr Packed& operator--() { return *this -= 1; }

private:
    T value_{};
};

using U8 = Packed<std::uint8_t>;
using U16 = Packed<std::uint16_t>;
using I32 = Packed<std::int32_t>;
using U32 = Packed<std::uint32_t>;

// Bytes that travel along and that the client never reads.
template <size_t Size>
struct Unused {
    std::array<std::byte, Size> bytes{};
};

// A NUL-padded UTF-8 text of at most `Width` - 1 bytes, whatever the peer put into the field.
template <size_t Width>
class FixedText {
public:
    static constexpr size_t kMaxBytes = Width - 1;

    FixedText() = default;
    template <std::convertible_to<std::string_view> Source>
    FixedText(const Source& text) {
        Set(text);
    }

    std::string_view View() const {
        const std::string_view field(bytes_.data(), Width);
        return VQLib::CutAtCharacter(field.substr(0, field.find('\0')), kMaxBytes);
    }
    operator std::string_view() const { return View(); }

    // A text that is too long is cut after its last whole character.
    void Set(std::string_view text) {
        std::array<char, Width> padded{};
        VQLib::CutAtCharacter(text, kMaxBytes).copy(padded.data(), kMaxBytes);
        bytes_ = padded;
    }

private:
    std::array<char, Width> bytes_{};
};

// The name of a role or of a server.
using Name = FixedText<33>;

struct Nothing {};

// A count followed by room for `Capacity` records. Iterating never leaves that room, whatever the count says.
template <class Record, size_t Capacity, class Common = Nothing>
struct List {
    using value_type = Record;
    static constexpr size_t kCapacity = Capacity;

    size_t size() const { return std::clamp<std::int64_t>(count, 0, Capacity); }
    bool empty() const { return size() == 0; }
    const Record* data() const { return room.data(); }
    const Record* begin() const { return room.data(); }
    const Record* end() const { return room.data() + size(); }
    Record* begin() { return room.data(); }
    Record* end() { return room.data() + size(); }
    const Record& operator[](size_t index) const { return room[index]; }

    // False, and nothing added, when the list is full.
    bool Add(const Record& record) {
        const size_t index = size();
        if (index == Capacity) return false;
        room[index] = record;
        count = static_cast<std::int32_t>(index + 1);
        return true;
    }

    I32 count;
    [[no_unique_address]] Common common;  // what a few lists say once about all their records
    std::array<Record, Capacity> room;
};

}  // namespace VQMSG

// Lets the range algorithms compare a packed field with a plain value.
template <class T>
struct std::common_type<VQMSG::Packed<T>, T> : std::type_identity<T> {};
template <class T>
struct std::common_type<T, VQMSG::Packed<T>> : std::type_identity<T> {};

template <class T>
struct fmt::formatter<VQMSG::Packed<T>> : fmt::formatter<std::int64_t> {
    auto format(VQMSG::Packed<T> field, fmt::format_context& context) const {
        return fmt::formatter<std::int64_t>::format(static_cast<std::int64_t>(field.Get()), context);
    }
};
