// The MD5 digest of RFC 1321, as 32 lowercase hexadecimal digits.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "lib/stream.h"

namespace VQLib {

class CPXEncrypt {
public:
    // Each returns this object's text, which the next call overwrites. What cannot be read has the empty text.
    const std::string& MD5Encrypt(std::span<const std::byte> bytes);
    const std::string& MD5Encrypt(const std::filesystem::path& file);
    const std::string& MD5EncryptStream(StreamHandle stream);

private:
    static constexpr size_t kBlockBytes = 64;
    using Digest = std::array<std::byte, 16>;

    struct _MD5CTX {
        std::array<uint32_t, 4> state;
        uint64_t bit_count;
        std::array<std::byte, kBlockBytes> block;
    };

    void MD5Init();
    void MD5Update(std::span<const std::byte> bytes);
    bool MD5UpdateStream(CPXStream& stream);
    void MD5Transform();
    Digest MD5Final();
    const std::string& MDConvertString(const Digest& digest);
    static void Encode(std::span<std::byte> bytes, std::span<const uint32_t> words);
    static void Decode(std::span<uint32_t> words, std::span<const std::byte> bytes);

    _MD5CTX context_{};
    std::string text_;
};

std::string Md5Of(std::string_view bytes);
// Empty when the file cannot be read.
std::string Md5OfFile(const std::filesystem::path& file);

}  // namespace VQLib
