/*
 * Creates GL textures, either from pixels at hand or from a picture file decoded on another
 * thread. A decoded picture is uploaded when the handle is first asked for, so that call needs the
 * GL context and may wait. Without GL the handle stays 0 and only the size is of use.
 */
#include "engine/texture.h"

#include <future>

#include <GLES2/gl2.h>

#include "engine/director.h"
#include "engine/picture_file.h"

namespace engine {

namespace {

void upload(PixelSize size, const uint32_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

// The future comes from std::async, so destroying a texture that was never drawn also waits for
// its decoding to finish.
struct Texture::Decoding {
    PixelSize size;
    std::future<Pixels> pixels;
};

Texture* Texture::fromPicture(std::string bytes) {
    const std::optional<PixelSize> size = measurePicture(bytes);
    if (!size) return nullptr;

    // It takes up video memory only from its first drawing on.
    auto* texture = make<Texture>(1, 1, nullptr);
    // Replaces the 1 by 1 placeholder size at once, so layout can use the real one before decoding
    // ends.
    texture->size_ = {size->width, size->height};
    if (director().usesGl()) {
        auto decode = [bytes = std::move(bytes), size]() mutable {
            return decodePicture(std::exchange(bytes, {}), *size);
        };
        texture->decoding_ =
            std::make_unique<Decoding>(Decoding{*size, std::async(std::launch::async, std::move(decode))});
    }
    return texture;
}

Texture::Texture(int width, int height, const uint32_t* pixels) : size_(width, height) {
    if (!director().usesGl()) return;
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The default minifying filter expects mipmaps, and plain ES 2 samples sizes that are not
    // powers of two only without mipmaps and with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    upload({width, height}, pixels);
}

Texture::~Texture() {
    if (handle_ && Director::exists()) glDeleteTextures(1, &handle_);
}

void Texture::update(int x, int y, int width, int height, const uint32_t* pixels) {
    if (!handle_) return;
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

unsigned Texture::handle() const {
    // Moving the pointer out makes the upload happen once; later calls just return the handle.
    if (const std::unique_ptr<Decoding> decoding = std::move(decoding_)) {
        glBindTexture(GL_TEXTURE_2D, handle_);
        upload(decoding->size, decoding->pixels.get().get());
    }
    return handle_;
}

}  // namespace engine
