/*
 * Scrambles frames with table bytes that the sequence number picks. `EncodeTo` copies the plain
 * frame into `out`, encodes the body there through `encode`, then writes the finished header over
 * the plain one. `decode` picks the same bytes and undoes the steps in reverse, so both must keep
 * to one table and one set of offsets.
 */
#include "net/frame.h"

#include "lib/log.h"

namespace VQMSG {
namespace {

// A shuffle of the 256 byte values.
constexpr std::array<std::uint8_t, 256> kScramble = [] {
    std::array<std::uint8_t, 256> table{};
    // 167 is odd, so the products have 256 different low bytes, and the rotation and the xor keep
    // them different.
    for (unsigned i = 0; i < table.size(); ++i) table[i] = std::rotl(static_cast<std::uint8_t>(i * 167 + 13), 3) ^ 0x5A;
    return table;
}();

// Which table byte serves which purpose, as an offset from the sequence number.
enum Offset : std::uint32_t { kCheckOffset = 0, kAddOffset = 17, kXorOffset = 101, kIdOffset = 211 };

constexpr std::uint32_t kCheckBasis = 2166136261;
constexpr std::uint32_t kCheckPrime = 16777619;

std::uint8_t Pick(std::uint32_t sequence, std::uint32_t offset) {
    return kScramble[(sequence + offset) % kScramble.size()];
}

std::uint32_t CheckWord(const _PXNET& plain, std::span<const std::byte> body) {
    std::uint32_t word = kCheckBasis;
    const auto mix = [&word](std::uint32_t value) { word = (word ^ value) * kCheckPrime; };
    for (std::uint32_t i = 0; i < sizeof(word); ++i) mix(Pick(plain.sequence, kCheckOffset + i));
    mix(static_cast<std::uint32_t>(plain.id.Get()));
    for (const std::byte byte : body) mix(std::to_integer<std::uint32_t>(byte));
    return word;
}

// The cast to 16 bits wraps, so a negative amount undoes a positive one: 65530 + 10 becomes 4, and
// 4 - 10 becomes 65530.
MsgId Shifted(MsgId id, int amount) {
    return static_cast<MsgId>(static_cast<std::uint16_t>(static_cast<int>(id) + amount));
}

}  // namespace

void _PXNET::encode(std::span<std::byte> body) {
    if (encoded) return;
    // Taken before the id and the body change, because `decode` compares it with a word computed
    // from the restored ones.
    check = CheckWord(*this, body);
    const std::uint8_t added = Pick(sequence, kAddOffset);
    const std::uint8_t mask = Pick(sequence, kXorOffset);
    for (std::byte& byte : body) byte = static_cast<std::byte>((std::to_integer<int>(byte) + added) ^ mask);
    id = Shifted(id, Pick(sequence, kIdOffset));
    encoded = 1;
}

bool _PXNET::decode(std::span<std::byte> body) {
    if (encoded != 1) return false;
    const std::uint8_t added = Pick(sequence, kAddOffset);
    const std::uint8_t mask = Pick(sequence, kXorOffset);
    // The xor came last in `encode`, so it has to be undone first.
    for (std::byte& byte : body) byte = static_cast<std::byte>((std::to_integer<int>(byte) ^ mask) - added);
    id = Shifted(id, -Pick(sequence, kIdOffset));
    encoded = 0;
    return check == CheckWord(*this, body);
}

// `std::min` keeps `subspan` in range: 10 bytes leave an empty body, and the other constructor
// then sets the length to 15.
Frame::Frame(std::span<const std::byte> bytes)
    : Frame(_PXNET::Peek(bytes).value_or(_PXNET{}), bytes.subspan(std::min(bytes.size(), kHeaderLength))) {}

void Frame::CopyTo(std::span<std::byte> out) const {
    std::memcpy(out.data(), &header_, kHeaderLength);
    const std::span<std::byte> room = out.subspan(kHeaderLength);
    std::copy_n(body_.begin(), std::min(body_.size(), room.size()), room.begin());
}

_PXNET Frame::EncodeTo(std::span<std::byte> out, std::uint32_t sequence) const {
    CopyTo(out);
    _PXNET header = header_;
    header.sequence = sequence;
    header.encode(out.subspan(kHeaderLength, body_.size()));
    std::memcpy(out.data(), &header, kHeaderLength);
    return header;
}

bool Frame::HasLength(size_t shortest) const {
    if (Length() >= shortest) return true;
    VQLib::LogProblem("dropped message {}: it has {} bytes and needs {}", header_.id, Length(), shortest);
    return false;
}

}  // namespace VQMSG
