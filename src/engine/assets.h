// The caches of textures, sheet frames, animations and shaders. Purging one leaves what is on screen intact, since
// nodes hold what they draw. Files are named as `Files` finds them: "data/scene/images/reward.plist".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/texture.h"

namespace engine {

struct BitmapFont;

// A fragment shader that is compiled when first drawn with. It is given `v_color`, `v_texCoord` and `u_texture`.
struct Shader {
    std::string fragment_source;
};

// Logs one line about something that was asked for and is missing or unreadable: ("picture", "data/a.png").
void reportMissing(std::string_view kind, std::string_view name);

class Assets {
public:
    // Null, and reported, when the file is missing or no picture.
    Texture* texture(std::string_view file);
    // A frame of the whole picture.
    SpriteFrame* picture(std::string_view file);
    // The file that a texture was loaded from; empty once it has been purged.
    std::string_view fileOf(const Texture* texture) const;

    // Puts a sheet's frames into the cache. False, and reported, when it is missing or malformed.
    bool loadSheet(std::string_view file);
    // Null, silently, when no loaded sheet has it.
    SpriteFrame* frame(std::string_view name) const;
    // Loads a sheet such as "fire.plist" and gives its frames "fire-1.png", "fire-2.png"... up to the first gap.
    const Animation& animation(std::string_view sheet);

    // A font of pictures, read once. Null, and reported, when it is missing or malformed.
    std::shared_ptr<const BitmapFont> bitmapFont(std::string_view file);
    // The shader cached under `key`, made from `fragment_source` on first use.
    const Shader* shader(std::string_view key, std::string_view fragment_source);
    // Draws in shades of grey.
    const Shader* greyShader();

    void removeUnusedFrames();
    void removeAllFrames();
    // A font holds its page, so the fonts go with the textures.
    void removeAllTextures() {
        textures_.clear();
        fonts_.clear();
    }
    void removeAllAnimations() { animations_.clear(); }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void trimTextures();

    ByName<Ref<Texture>> textures_;
    ByName<Ref<SpriteFrame>> frames_;
    ByName<std::vector<std::string>> sheets_;  // The names of each loaded sheet's frames.
    ByName<Animation> animations_;
    ByName<Shader> shaders_;
    ByName<std::shared_ptr<const BitmapFont>> fonts_;
};

}  // namespace engine
