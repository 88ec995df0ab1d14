/*
 * Runs two kinds of particle in one list, told apart by the flying flag: confetti moved by
 * velocity, gravity and drag, and flights that follow a curve. Burst and Fly append pieces, Update
 * passes unscaled frame time to Advance, and Advance moves them, drops the finished ones and then
 * reports landings. Emit draws the current state without changing it.
 */
#include "engine/ui/UiParticles.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/ui/UiRandom.h"

namespace Engine {

void UiParticles::Burst(const Confetti& settings) {
    Random& random = UiRandom::Stream();
    // Read once per burst, so pieces already thrown do not follow the element if it moves.
    glm::vec2 origin = Rect().Center();
    for (int i = 0; i < settings.count; ++i) {
        Piece p;
        // The defaults, 1.5708 and 0.7, give angles from about 0.87 to 2.27 radians, a fan around
        // straight up.
        float angle = settings.direction + random.Range(-settings.spread, settings.spread);
        float speed = random.Range(settings.speedMin, settings.speedMax);
        p.position = origin;
        p.velocity = glm::vec2(std::cos(angle), std::sin(angle)) * speed;
        p.size = settings.size * random.Range(0.7f, 1.3f);
        if (!settings.colors.empty())
            p.color = settings.colors[static_cast<std::size_t>(
                random.Range(0, static_cast<int>(settings.colors.size())))];
        p.shape = UiShape::Solid;
        p.lifetime = settings.lifetime * random.Range(0.8f, 1.0f);
        p.phase = random.Range(0.0f, 6.2831853f);
        p.spin = random.Range(6.0f, 14.0f);
        p.gravity = settings.gravity;
        p.drag = settings.drag;
        pieces_.push_back(p);
    }
}

void UiParticles::Fly(const Flight& settings) {
    Random& random = UiRandom::Stream();
    glm::vec2 line = settings.to - settings.from;
    // Unit vector at right angles to the path, used for the bow. When both ends coincide there is
    // no direction, and normalizing a zero vector would spread NaN into the positions.
    glm::vec2 normal =
        glm::length(line) > 0.0f ? glm::normalize(glm::vec2(-line.y, line.x)) : glm::vec2(0.0f);
    for (int i = 0; i < settings.count; ++i) {
        Piece p;
        p.flying = true;
        p.a = settings.from + glm::vec2(random.Range(-settings.scatter, settings.scatter),
                                        random.Range(-settings.scatter, settings.scatter));
        p.b = settings.to;
        float bow = random.Range(-settings.bend, settings.bend) * glm::length(line);
        p.c = (p.a + p.b) * 0.5f + normal * bow;
        p.position = p.a;
        p.size = glm::vec2(settings.size);
        p.color = settings.color;
        p.shape = settings.shape;
        p.lifetime = std::max(settings.duration, 0.0f);
        // Eight pieces with stagger 0.3 leave about 0.043 seconds apart, the first at once and the
        // last at 0.3. A single piece skips the division by zero.
        p.delay = settings.count > 1 ? settings.stagger * static_cast<float>(i) /
                                           static_cast<float>(settings.count - 1)
                                     : 0.0f;
        p.index = i;
        pieces_.push_back(p);
    }
}

void UiParticles::Advance(float dt) {
    // The negated test turns away a NaN step as well as zero and negative ones.
    if (!(dt > 0.0f)) return;
    std::vector<int> landed;
    for (Piece& p : pieces_) {
        if (p.flying) {
            float step = dt;
            if (p.delay > 0.0f) {
                p.delay -= dt;
                if (p.delay > 0.0f) continue;
                // A delay of 0.01 with a dt of 0.03 leaves 0.02 of flight, so landing times do not
                // drift with the frame rate.
                step = -p.delay;  // the rest of this step is flight
                p.delay = 0.0f;
            }
            p.age += step;
            float t = p.lifetime > 0.0f ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
            float e = t * t;  // ease in: slow off the mark, fast into the counter
            float u = 1.0f - e;
            p.position = u * u * p.a + 2.0f * u * e * p.c + e * e * p.b;
            if (t >= 1.0f) landed.push_back(p.index);
            continue;
        }
        p.age += dt;
        p.velocity.y += p.gravity * dt;
        // Without the floor, a long step would reverse the motion: drag 1.2 with dt 1 gives a
        // factor of -0.2.
        p.velocity *= std::max(0.0f, 1.0f - p.drag * dt);
        p.position += p.velocity * dt;
        p.phase += p.spin * dt;
    }
    std::erase_if(pieces_, [](const Piece& p) {
        return p.flying ? p.delay <= 0.0f && p.age >= p.lifetime : p.age >= p.lifetime;
    });
    // Raised only after the loop and the erase, because a handler may call Fly, Burst or Clear,
    // which change the list.
    for (int i : landed) arrived_.OnNext(i);
}

void UiParticles::Update() {
    if (!pieces_.empty()) Advance(GetWorld().GetTime().UnscaledDeltaTime());
}

void UiParticles::Emit(RenderFrame& frame, const glm::vec4& tint) const {
    for (const Piece& p : pieces_) {
        // Pieces still waiting to leave stay invisible, though LiveCount includes them.
        if (p.flying && p.delay > 0.0f) continue;
        glm::vec2 half = p.size * 0.5f;
        glm::vec4 c = p.color * color * tint;
        if (!p.flying) {
            // A strip tumbling: its width swings with the flutter, the last third fades.
            half.x *= 0.25f + 0.75f * std::abs(std::cos(p.phase));
            float left = 1.0f - p.age / p.lifetime;
            c.w *= std::clamp(left * 3.0f, 0.0f, 1.0f);
        }
        if (c.w <= 0.0f) continue;
        UvRect uv = UiAtlas::Region(p.shape);
        frame.AddUiRect({p.position - half, p.position + half, c, uv.min, uv.max});
    }
}

}  // namespace Engine
