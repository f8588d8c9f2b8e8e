/*
 * Finds a picture's size and decodes it to 32-bit pixels with the alpha multiplied in.
 * `measurePicture` walks the chunks of a PNG or the segments of a JPEG without decoding them;
 * other bytes are decoded in full to learn their size. The parsers report failure as a size of
 * zero, which the final range check refuses. `decodePicture` yields as many pixels as the given
 * size needs, even when decoding fails.
 */
#include "engine/picture_file.h"

#include <memory>
#include <span>

#include <SDL_image.h>
#include <zlib.h>

namespace engine {
namespace {

constexpr int kLargestSide = 4096;
constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xFF\xD8";
constexpr std::string_view kJpegEnd = "\xFF\xD9";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface load(std::string_view bytes) {
    // Once, and safely, whichever thread comes first.
    [[maybe_unused]] static const int kDecoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The 1 makes SDL_image close the stream, also on failure. Decoding ends within the call, so
    // the surface does not need `bytes` afterwards.
    return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface};
}

uint32_t bigEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

// A chunk is its length, its kind, its data and a checksum of the last two.
PixelSize measurePng(std::string_view chunks) {
    PixelSize size;
    while (chunks.size() >= 12) {
        const size_t length = bigEndian(chunks.substr(0, 4));
        // Compared with what remains, not added to 12, so a huge length cannot overflow. The 12
        // are length, kind and checksum, four bytes each.
        if (length > chunks.size() - 12) break;
        const std::string_view chunk = chunks.substr(4, 4 + length);
        const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), chunk.size());
        if (checksum != bigEndian(chunks.substr(8 + length, 4))) break;

        // The size is handed out here and not at IHDR, so a file that breaks off or fails a
        // checksum on the way has none.
        if (chunk.starts_with("IEND")) return size;
        if (chunk.starts_with("IHDR") && length >= 8) {
            size = {static_cast<int>(bigEndian(chunk.substr(4, 4))), static_cast<int>(bigEndian(chunk.substr(8, 4)))};
        }
        chunks.remove_prefix(12 + length);
    }
    return {};
}

// A segment is a marker and its length. The one that starts the frame holds the size.
PixelSize measureJpeg(std::string_view segments) {
    constexpr uint32_t kBaselineFrame = 0xFFC0, kProgressiveFrame = 0xFFC2;
    // Nine bytes reach the end of the width: marker 2, length 2, sample precision 1, height 2,
    // width 2.
    while (segments.size() >= 9) {
        const uint32_t marker = bigEndian(segments.substr(0, 2));
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            return {static_cast<int>(bigEndian(segments.substr(7, 2))),
                    static_cast<int>(bigEndian(segments.substr(5, 2)))};
        }
        // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
        // The minimum keeps a length past the end from overrunning the view.
        segments.remove_prefix(std::min<size_t>(segments.size(), 2 + bigEndian(segments.substr(2, 2))));
    }
    return {};
}

void multiplyAlphaIn(std::span<uint32_t> pixels) {
    for (uint32_t& pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        // Not merely quicker: the rounding below would turn an opaque 255 into 254.
        if (alpha == 255) continue;
        // Red and blue share one multiplication. Each product stays below 65536, so blue cannot
        // spill into red. At alpha 128 a channel of 200 becomes (200 * 128 + 128) >> 8 = 100.
        const uint32_t red_and_blue = ((pixel & 0xFF00FF) * alpha + 0x800080) >> 8 & 0xFF00FF;
        const uint32_t green = ((pixel & 0xFF00) * alpha + 0x8000) >> 8 & 0xFF00;
        pixel = alpha << 24 | red_and_blue | green;
    }
}

// A photograph comes with three bytes to a pixel. Adding the fourth here is quicker than SDL's conversion.
Pixels addAlpha(const SDL_Surface& surface) {
    auto pixels = std::make_shared_for_overwrite<uint32_t[]>(size_t(surface.w) * surface.h);
    uint32_t* to = pixels.get();
    for (int row = 0; row < surface.h; ++row) {
        // Rows may be padded, so each one starts from the pitch and not where the last one ended.
        const auto* from = static_cast<const unsigned char*>(surface.pixels) + ptrdiff_t{row} * surface.pitch;
        for (int column = 0; column < surface.w; ++column, from += 3) {
            *to++ = 0xFF000000u | uint32_t{from[2]} << 16 | uint32_t{from[1]} << 8 | from[0];
        }
    }
    return pixels;
}

}  // namespace

std::optional<PixelSize> measurePicture(std::string_view bytes) {
    PixelSize size;
    if (bytes.starts_with(kPngStart)) {
        size = measurePng(bytes.substr(kPngStart.size()));
    } else if (bytes.starts_with(kJpegStart) && bytes.ends_with(kJpegEnd)) {
        // A JPEG with anything after its end marker does not come here but to the full decode
        // below.
        size = measureJpeg(bytes.substr(kJpegStart.size()));
    } else if (const Surface surface = load(bytes)) {
        size = {surface->w, surface->h};
    }
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLargestSide) return std::nullopt;
    return size;
}

Pixels decodePicture(std::string_view bytes, PixelSize size) {
    const size_t count = size.width * size.height;
    Surface surface = load(bytes);
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB24 && PixelSize{surface->w, surface->h} == size) {
        return addAlpha(*surface);
    }
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || PixelSize{surface->w, surface->h} != size) return std::make_shared<uint32_t[]>(count);

    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    multiplyAlphaIn({pixels, count});
    // The result points at the pixels but owns the surface, which is freed with the last holder.
    return {std::shared_ptr<SDL_Surface>(std::move(surface)), pixels};
}

}  // namespace engine
