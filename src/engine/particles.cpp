/*
 * Builds an emitter from a property list, then keeps its particles moving and draws them. On
 * entering the scene the node schedules `step`, which ages and moves the particles, removes the
 * dead and emits what has fallen due. `draw` changes no particle: it works out colour, size and
 * turn afresh from the age. `stop` ends just the emitting half of `step`, so particles in flight
 * still reach their end.
 */
#include "engine/particles.h"

#include <numbers>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/markup.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kShortestLife = 0.01f;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Red is the top byte and alpha the lowest: `FF800040` gives 255, 128, 0, 64. They are floats so
// that `draw` can blend between two colours.
std::array<float, 4> channelsOf(const char* rrggbbaa) {
    const unsigned long code = std::strtoul(rrggbbaa, nullptr, 16);
    const auto channel = [code](int shift) { return static_cast<float>(code >> shift & 0xFF); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

ParticleSystem* ParticleSystem::fromFile(std::string_view file) {
    pugi::xml_document document;
    const markup::Dictionary list = markup::loadPropertyList(file, document);
    if (!list) {
        reportMissing("particles", file);
        return nullptr;
    }
    SpriteFrame* picture = director().assets().picture(markup::folderOf(file) + list.text("texture"));
    if (!picture) return nullptr;

    const auto varied = [&](const std::string& key) { return Varied{list.number(key), list.number(key + "Variance")}; };
    // The count is clamped before the cast, since casting a float too large for an int is
    // undefined.
    return make<ParticleSystem>(Recipe{
        .picture = picture,
        .count = static_cast<int>(std::clamp(list.number("count"), 0.f, kMostParticles)),
        .duration = list.number("duration", -1),
        .additive = list.flag("additive"),
        .gravity = {list.number("gravityX"), list.number("gravityY")},
        .spread = {list.number("spreadX"), list.number("spreadY")},
        .start_color = channelsOf(list.text("startColor")),
        .end_color = channelsOf(list.text("endColor")),
        .life = varied("life"),
        .speed = varied("speed"),
        .angle = varied("angle"),
        .spin = varied("spin"),
        .start_size = varied("startSize"),
        .end_size = varied("endSize"),
    });
}

ParticleSystem::ParticleSystem(Recipe recipe) : recipe_(std::move(recipe)) {
    particles_.reserve(recipe_.count);
}

void ParticleSystem::restart() {
    particles_.clear();
    emitting_ = true;
    elapsed_ = owed_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    schedule("particles", [this](float seconds) { step(seconds); });
}

// Noise of its own, so that what is merely shown never shifts the game's dice.
float ParticleSystem::roll(Varied number) {
    // The product wraps at 32 bits. The top 24 bits over 2^23, less 1, run from -1 to just below
    // 1. From a `noise_` of 1 the first roll is about -0.527, so a value of 10 with a variance of
    // 4 gives 7.89.
    noise_ = noise_ * 1664525 + 1013904223;
    return number.value + number.variance * (static_cast<float>(noise_ >> 8) / (1 << 23) - 1);
}

void ParticleSystem::step(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += recipe_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Done before `room` is measured, so that the dead make way for new particles in the same
    // step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_) return;

    // A burst shorter than a particle's life still emits them all.
    const float spread_over =
        recipe_.duration < 0 ? recipe_.life.value : std::min(recipe_.life.value, recipe_.duration);
    const float room = recipe_.count - std::ssize(particles_);
    // With 60 particles and a life of 2, 30 fall due each second; the fraction left by a frame
    // waits in `owed_`. The cap at `room` keeps a full emitter from saving up a burst. With a
    // duration of 0, `kShortestLife` is the divisor, so a step of 0.016 owes 96, cut to 60.
    owed_ = std::min(room, owed_ + recipe_.count * seconds / std::max(spread_over, kShortestLife));
    for (; owed_ >= 1; --owed_) {
        const float angle = roll(recipe_.angle) * kRadiansPerDegree;
        particles_.push_back({
            .position = {roll({0, recipe_.spread.x}), roll({0, recipe_.spread.y})},
            .velocity = Point{std::cos(angle), std::sin(angle)} * roll(recipe_.speed),
            .age = 0,
            .life = std::max(roll(recipe_.life), kShortestLife),
            .spin = roll(recipe_.spin),
            .start_size = roll(recipe_.start_size),
            .end_size = roll(recipe_.end_size),
        });
    }
    elapsed_ += seconds;
    if (recipe_.duration >= 0 && elapsed_ >= recipe_.duration) stop();
}

void ParticleSystem::draw(DrawList& list, const DrawState& state) {
    DrawState own = state;
    own.additive = recipe_.additive;
    for (const Particle& particle : particles_) {
        // Below 1, as `step` removes what has reached its life; the shortest life keeps the
        // divisor above zero.
        const float share = particle.age / particle.life;
        const auto channel = [&](int i) { return std::lerp(recipe_.start_color[i], recipe_.end_color[i], share); };
        own.color = {markup::byte(channel(0)), markup::byte(channel(1)), markup::byte(channel(2))};
        own.opacity = state.opacity * channel(3) / 255;

        const float angle = particle.spin * particle.age * kRadiansPerDegree;
        // After a quarter turn this is (0, -1), so a positive spin turns clockwise, as a node's
        // rotation does.
        const Point across{std::cos(angle), -std::sin(angle)};
        own.transform = state.transform * Transform{across, {-across.y, across.x}, particle.position};
        const float side = std::lerp(particle.start_size, particle.end_size, share);
        list.addRect(own, recipe_.picture->texture, {-side / 2, -side / 2, side, side}, recipe_.picture->rect);
    }
}

}  // namespace engine
