/*
 * Computes MD5 digests of memory, files and streams as text. Each message passes through the
 * shared `context_`: `MD5Init` sets it up, `MD5Update` fills its block and has `MD5Transform` mix
 * in each full one, and `MD5Final` adds padding and length. `MDConvertString` then writes `text_`,
 * so an object handles one message at a time.
 */
#include "lib/md5.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace VQLib {
namespace {

constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The RFC defines its 64 constants by the sine function.
const std::array<uint32_t, 64> kSines = [] {
    std::array<uint32_t, 64> sines{};
    for (int i = 0; i < 64; ++i) sines[i] = static_cast<uint32_t>(std::ldexp(std::abs(std::sin(i + 1)), 32));
    return sines;
}();

}  // namespace

const std::string& CPXEncrypt::MD5Encrypt(std::span<const std::byte> bytes) {
    MD5Init();
    MD5Update(bytes);
    return MDConvertString(MD5Final());
}

const std::string& CPXEncrypt::MD5Encrypt(const std::filesystem::path& file) {
    return MD5EncryptStream(CPXFStream::GetRFStream(file));
}

const std::string& CPXEncrypt::MD5EncryptStream(StreamHandle stream) {
    MD5Init();
    if (stream && MD5UpdateStream(*stream)) return MDConvertString(MD5Final());
    text_.clear();
    return text_;
}

void CPXEncrypt::MD5Init() {
    context_ = {.state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}};
}

void CPXEncrypt::MD5Update(std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        // The fill level comes from the bit count alone. With 60 bytes already in, a call with 10
        // takes 4, transforms the block and puts the other 6 at its start.
        const size_t filled = context_.bit_count / 8 % kBlockBytes;
        const size_t taken = std::min(bytes.size(), kBlockBytes - filled);
        std::memcpy(context_.block.data() + filled, bytes.data(), taken);
        context_.bit_count += taken * 8;
        bytes = bytes.subspan(taken);
        if (filled + taken == kBlockBytes) MD5Transform();
    }
}

bool CPXEncrypt::MD5UpdateStream(CPXStream& stream) {
    int64_t left = stream.GetLength();
    // An empty memory stream refuses even a seek to 0, so the seek is skipped and the digest is
    // that of no bytes.
    if (left != 0 && !stream.SeekBegin(0)) return false;

    std::array<std::byte, 64 * kBlockBytes> chunk;
    while (left > 0) {
        const auto count = static_cast<int>(std::min<int64_t>(left, std::ssize(chunk)));
        if (!stream.Read(chunk.data(), count)) return false;
        MD5Update(std::span(chunk).first(count));
        left -= count;
    }
    // A negative length, as after a failed `ftell`, skips the loop and fails here.
    return left == 0;
}

void CPXEncrypt::MD5Transform() {
    std::array<uint32_t, 16> words;
    Decode(words, context_.block);

    uint32_t a = context_.state[0], b = context_.state[1], c = context_.state[2], d = context_.state[3];
    const auto step = [&](int i, uint32_t mixed, int word) {
        // Callers pass the word index unreduced: step 17 asks for 5 * 17 + 1 = 86, which is word
        // 6, and rotates by 9.
        const uint32_t next = b + std::rotl(a + mixed + kSines[i] + words[word % 16], kRotations[i / 16][i % 4]);
        a = d, d = c, c = b, b = next;
    };
    for (int i = 0; i < 16; ++i) step(i, (b & c) | (~b & d), i);
    for (int i = 16; i < 32; ++i) step(i, (b & d) | (c & ~d), 5 * i + 1);
    for (int i = 32; i < 48; ++i) step(i, b ^ c ^ d, 3 * i + 5);
    for (int i = 48; i < 64; ++i) step(i, c ^ (b | ~d), 7 * i);

    context_.state = {context_.state[0] + a, context_.state[1] + b, context_.state[2] + c, context_.state[3] + d};
}

CPXEncrypt::Digest CPXEncrypt::MD5Final() {
    constexpr std::array<std::byte, kBlockBytes> kPadding = {std::byte{0x80}};
    // Copied first, because adding the padding raises the context's own count.
    const uint64_t bit_count = context_.bit_count;
    // The padding is 1 to 64 bytes and leaves 8 for the length. After 3 bytes it is 64 - 11 = 53;
    // after 56 it is 64, which spills into a second block.
    MD5Update(std::span(kPadding).first(kBlockBytes - (bit_count / 8 + sizeof bit_count) % kBlockBytes));
    MD5Update(std::as_bytes(std::span(&bit_count, 1)));

    Digest digest;
    Encode(digest, context_.state);
    context_ = {};
    return digest;
}

const std::string& CPXEncrypt::MDConvertString(const Digest& digest) {
    text_.clear();
    for (const std::byte byte : digest) fmt::format_to(std::back_inserter(text_), "{:02x}", std::to_integer<int>(byte));
    return text_;
}

void CPXEncrypt::Encode(std::span<std::byte> bytes, std::span<const uint32_t> words) {
    std::memcpy(bytes.data(), words.data(), words.size_bytes());
}

void CPXEncrypt::Decode(std::span<uint32_t> words, std::span<const std::byte> bytes) {
    std::memcpy(words.data(), bytes.data(), words.size_bytes());
}

std::string Md5Of(std::string_view bytes) {
    // The returned reference points into the temporary, so its text is copied into the result
    // before the temporary dies.
    return CPXEncrypt().MD5Encrypt(std::as_bytes(std::span(bytes)));
}

std::string Md5OfFile(const std::filesystem::path& file) {
    return CPXEncrypt().MD5Encrypt(file);
}

}  // namespace VQLib
