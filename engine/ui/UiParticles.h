#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/reactive/Subject.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Particles on the UI canvas, drawn with the atlas shapes in the UI's own draw call: confetti
// bursts and coins that fly to a counter. Positions are canvas units; time is real time, so
// they play at full speed while the game is slowed or paused. Every random choice comes from
// the UI stream (UiRandom), never the world's. Not a raycast target.
class UiParticles : public Graphic {
public:
    struct Confetti {
        int count = 60;
        float speedMin = 900.0f;  // canvas units a second
        float speedMax = 1700.0f;
        // Direction of the burst (radians from +x) and its spread either side.
        float direction = 1.5708f;
        float spread = 0.7f;
        float gravity = -2200.0f;
        float drag = 1.2f;  // share of velocity lost a second
        glm::vec2 size{26.0f, 14.0f};
        float lifetime = 2.2f;
        std::vector<glm::vec4> colors{{1.0f, 0.3f, 0.3f, 1.0f},
                                      {1.0f, 0.85f, 0.2f, 1.0f},
                                      {0.3f, 0.75f, 1.0f, 1.0f},
                                      {0.45f, 0.9f, 0.4f, 1.0f}};
    };

    struct Flight {
        int count = 8;
        glm::vec2 from{0.0f};
        glm::vec2 to{0.0f};
        // Each piece leaves within this much of `from` and bows off the straight line by up
        // to this share of the distance.
        float scatter = 90.0f;
        float bend = 0.3f;
        float duration = 0.8f;
        // Pieces leave one after another over this long.
        float stagger = 0.3f;
        float size = 72.0f;
        UiShape shape = UiShape::Coin;
        glm::vec4 color{1.0f, 0.82f, 0.2f, 1.0f};
    };

    UiParticles() { raycastTarget = false; }

    // Throws confetti from the element's centre.
    void Burst(const Confetti& settings);
    void Burst() { Burst(Confetti{}); }
    // Sends pieces from one canvas point to another, easing in towards the target.
    void Fly(const Flight& settings);
    // Raised once for each flying piece as it lands (count the coins, punch the counter).
    Observable<int> OnArrive() const { return arrived_.AsObservable(); }
    int LiveCount() const { return static_cast<int>(pieces_.size()); }
    bool IsPlaying() const { return !pieces_.empty(); }
    void Clear() { pieces_.clear(); }
    // Advances every piece by dt seconds; the component does it each frame by itself.
    void Advance(float dt);

    void Emit(RenderFrame& frame, const glm::vec4& tint) const override;

protected:
    void Update() override;
    void OnDisable() override { Clear(); }

private:
    struct Piece {
        bool flying = false;
        glm::vec2 position{0.0f};
        glm::vec2 velocity{0.0f};
        glm::vec2 size{0.0f};
        glm::vec4 color{1.0f};
        UiShape shape = UiShape::Solid;
        float age = 0.0f;
        float lifetime = 1.0f;
        float phase = 0.0f;  // confetti flutter
        float spin = 0.0f;
        float gravity = 0.0f;
        float drag = 0.0f;
        // Flights: a quadratic curve from a through c to b, starting after delay.
        glm::vec2 a{0.0f}, b{0.0f}, c{0.0f};
        float delay = 0.0f;
        int index = 0;
    };
    std::vector<Piece> pieces_;
    Subject<int> arrived_;
};

}  // namespace Engine
