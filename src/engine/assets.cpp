/*
 * Loads pictures, sheets, fonts, animations and shaders by name, and keeps them so that later
 * requests share them. Sheets are cut into frames that callers find by name, and a record of each
 * sheet's names lets the sheet be dropped as a unit. When the held textures pass a budget, loading
 * another picture first clears out those that only the cache holds. Failed loads are not
 * remembered, so asking again tries again.
 */
#include "engine/assets.h"

#include <filesystem>

#include "engine/bitmap_font.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/markup.h"
#include "lib/log.h"

namespace engine {
namespace {

// Above this, textures that nothing uses make room, so that browsing every card does not keep every card.
constexpr float kTextureBudgetPixels = 12e6;

// The tint is applied before the grey is taken. The weights add up to 1, so white stays white, and
// alpha passes through unchanged.
constexpr std::string_view kGreySource = R"(
void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

std::function<void(const std::string&)> g_missing_listener;

SpriteFrame* cutFrame(Texture* texture, const markup::Dictionary& entry) {
    const Rect rect{entry.number("x"), entry.number("y"), entry.number("width"), entry.number("height")};
    // A rectangle that reaches outside the picture comes back smaller from the intersection, and
    // the entry is refused.
    if (!entry || Rect{{}, texture->size()}.intersection(rect) != rect) return nullptr;

    auto* frame = make<SpriteFrame>(texture, rect);
    frame->size = {entry.number("fullWidth", rect.size.width), entry.number("fullHeight", rect.size.height)};
    // `top` counts down from the upper edge while the offset counts up from the lower one: full
    // height 100, top 10 and cut height 60 give 30.
    frame->offset = {entry.number("left"), frame->size.height - entry.number("top") - rect.size.height};
    return frame;
}

}  // namespace

void reportMissing(std::string_view kind, std::string_view name) {
    const std::string what = fmt::format("{} {}", kind, name);
    VQLib::LogProblem("missing or unreadable: {}", what);
    if (g_missing_listener) g_missing_listener(what);
}

void setMissingListener(std::function<void(const std::string&)> listener) {
    g_missing_listener = std::move(listener);
}

Texture* Assets::texture(std::string_view file) {
    if (const auto cached = textures_.find(file); cached != textures_.end()) return cached->second;

    Texture* texture = Texture::fromPicture(director().files().read(file).value_or(""));
    if (!texture) {
        reportMissing("picture", file);
        return nullptr;
    }
    // Must come before the new texture is stored. Held by nothing but the cache, it would be
    // dropped at once, and the caller would get a dead pointer.
    trimTextures();
    textures_.emplace(file, texture);
    return texture;
}

void Assets::trimTextures() {
    float pixels = 0;
    for (const auto& [file, texture] : textures_) pixels += texture->size().width * texture->size().height;
    if (pixels <= kTextureBudgetPixels) return;
    // Frames go first, so that a texture held only by unused frames is down to the cache's own
    // hold, the 1 tested below.
    removeUnusedFrames();
    std::erase_if(textures_, [](const auto& entry) { return entry.second->holderCount() == 1; });
}

std::shared_ptr<const BitmapFont> Assets::bitmapFont(std::string_view file) {
    if (const auto cached = fonts_.find(file); cached != fonts_.end()) return cached->second;
    std::shared_ptr<const BitmapFont> font = BitmapFont::read(file);
    if (font) fonts_.emplace(file, font);
    return font;
}

SpriteFrame* Assets::picture(std::string_view file) {
    Texture* whole = texture(file);
    // Each call makes a new frame, but the texture behind it is shared.
    return whole ? make<SpriteFrame>(whole, Rect{{}, whole->size()}) : nullptr;
}

// Empty for a texture that is not in the cache. The view points at the cache's key, so it lasts
// only until that entry is trimmed.
std::string_view Assets::fileOf(const Texture* texture) const {
    const auto found =
        std::ranges::find_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
    return found == textures_.end() ? std::string_view() : found->first;
}

bool Assets::loadSheet(std::string_view file) {
    if (sheets_.contains(file)) return true;

    pugi::xml_document document;
    const markup::Dictionary sheet = markup::loadPropertyList(file, document);
    const markup::Dictionary entries(sheet.value("frames"));
    if (!entries) {
        reportMissing("sheet", file);
        return false;
    }
    Texture* picture = texture(markup::folderOf(file) + sheet.text("texture"));
    // `texture` has already reported the failure.
    if (!picture) return false;

    // Frames gather here first, so a bad entry leaves neither half a sheet in `frames_` nor a mark
    // that the sheet is loaded.
    ByName<Ref<SpriteFrame>> frames;
    for (const pugi::xml_node key : entries.keys()) {
        // In a property list the value is the element after its key.
        SpriteFrame* frame = cutFrame(picture, markup::Dictionary(key.next_sibling()));
        if (!frame) {
            reportMissing("sheet", file);
            return false;
        }
        frames.emplace(key.child_value(), frame);
    }
    std::vector<std::string>& names = sheets_[std::string(file)];
    // A name that another sheet already uses now leads to this sheet's frame.
    for (auto& [name, frame] : frames) frames_[names.emplace_back(name)] = std::move(frame);
    return true;
}

// Finds frames of loaded sheets only; it loads nothing itself.
SpriteFrame* Assets::frame(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

const Animation& Assets::animation(std::string_view sheet) {
    Animation& animation = animations_[std::string(sheet)];
    if (animation.frames.empty() && loadSheet(sheet)) {
        const std::string base = std::filesystem::path(sheet).stem();
        // A sheet `hero.plist` gives `hero-1.png`, `hero-2.png` and so on up to the first number
        // missing, so a gap cuts the animation short.
        while (SpriteFrame* next = frame(fmt::format("{}-{}.png", base, animation.frames.size() + 1))) {
            animation.frames.emplace_back(next);
        }
    }
    return animation;
}

// The source counts only on the first call for a key; a later call with another source gets the
// first shader.
const Shader* Assets::shader(std::string_view key, std::string_view fragment_source) {
    auto found = shaders_.find(key);
    if (found == shaders_.end()) found = shaders_.emplace(key, Shader{std::string(fragment_source)}).first;
    return &found->second;
}

const Shader* Assets::greyShader() {
    return shader("SharedShaderGrayProgram", kGreySource);
}

// A sheet stays or goes as a whole: its texture is the cost, and half a sheet would only have to be read again.
void Assets::removeUnusedFrames() {
    // `frames_` itself is one holder, so a count above 1 means that something else uses the frame.
    const auto in_use = [this](const std::string& name) { return frame(name) && frame(name)->holderCount() > 1; };
    std::erase_if(sheets_, [&](const auto& sheet) {
        if (std::ranges::any_of(sheet.second, in_use)) return false;
        for (const std::string& name : sheet.second) frames_.erase(name);
        return true;
    });
}

// Both go together: with its record left in `sheets_`, `loadSheet` would report success for a
// sheet whose frames are gone.
void Assets::removeAllFrames() {
    frames_.clear();
    sheets_.clear();
}

}  // namespace engine
