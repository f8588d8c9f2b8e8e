// Pictures in video memory, and the frames and animations cut from them.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/object.h"

namespace engine {

// Pixels are RGBA with the alpha multiplied in, top row first. Without GL a texture only knows its size.
class Texture : public Object {
public:
    // From the bytes of a picture file; null when they are none. They are decoded in the background, so that the
    // pictures of a new screen take as long as the largest of them, and only drawing waits for that.
    static Texture* fromPicture(std::string bytes);

    Texture(int width, int height, const uint32_t* pixels);
    ~Texture() override;

    void update(int x, int y, int width, int height, const uint32_t* pixels);
    Size size() const { return size_; }
    // For drawing with.
    unsigned handle() const;

private:
    struct Decoding;

    Size size_;
    mutable std::unique_ptr<Decoding> decoding_;
    unsigned handle_ = 0;
};

class SpriteFrame : public Object {
public:
    // `area` is in pixels from the texture's top-left corner.
    SpriteFrame(Texture* source, Rect area) : texture(source), rect(area), size(area.size) {}

    Ref<Texture> texture;
    Rect rect;
    // A frame may have been cut down to its opaque pixels: its full size, and where `rect` lies in that.
    Size size;
    Point offset;
};

struct Animation {
    std::vector<Ref<SpriteFrame>> frames;
};

}  // namespace engine
