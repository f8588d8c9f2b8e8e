// An emitter of small pictures that fly, turn, change colour and die. Its file format is in docs/layouts.md.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class ParticleSystem : public Node {
public:
    // A number that differs from particle to particle by up to `variance` either way.
    struct Varied {
        float value = 0;
        float variance = 0;
    };
    struct Recipe {
        Ref<SpriteFrame> picture;
        int count = 0;
        float duration = 0;  // Negative: for ever.
        bool additive = false;
        Point gravity;
        Point spread;
        std::array<float, 4> start_color{};
        std::array<float, 4> end_color{};
        Varied life, speed, angle, spin, start_size, end_size;
    };

    // Null, and reported, when the file is missing or malformed. It starts emitting at once.
    static ParticleSystem* fromFile(std::string_view file);

    explicit ParticleSystem(Recipe recipe);

    // Ends the emission; the particles in flight live on.
    void stop() { emitting_ = false; }
    void restart();
    size_t particleCount() const { return particles_.size(); }

protected:
    void onEnter() override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Particle {
        Point position;
        Point velocity;
        float age, life, spin, start_size, end_size;
    };

    void step(float seconds);
    float roll(Varied number);

    Recipe recipe_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    float elapsed_ = 0;
    float owed_ = 0;  // Particles due but not yet emitted.
    uint32_t noise_ = 1;
};

}  // namespace engine
