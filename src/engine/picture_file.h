// The bytes of a picture file: measuring them is quick, and decoding them may be left to another thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {

struct PixelSize {
    bool operator==(const PixelSize&) const = default;

    int width = 0;
    int height = 0;
};

// Nothing for what is no picture, is cut off or damaged, or is too large for a texture.
std::optional<PixelSize> measurePicture(std::string_view bytes);

// As a texture takes them.
using Pixels = std::shared_ptr<const uint32_t[]>;

// A picture that does not decode to `size` after all comes out clear.
Pixels decodePicture(std::string_view bytes, PixelSize size);

}  // namespace engine
