#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace Engine {

// A particle effect as data: whether it plays, for how long, in what colour. A renderer draws
// the bursts of the playing ones; headless it only keeps time (game time).
class ParticleSystem : public Component {
public:
    float duration = 1.0f;
    bool loop = false;
    glm::vec4 startColor{1.0f};
    int burstCount = 12;
    // Size of one particle and how far the burst spreads per second, for a renderer.
    float startSize = 0.2f;
    float startSpeed = 1.5f;
    // Plays whenever its object becomes active.
    bool playOnEnable = false;
    // Deactivates its object once it has stopped by itself: an effect that is shown by
    // activating it and is free again when inactive.
    bool disableOnStop = false;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    float Elapsed() const { return elapsed_; }
    // How far through the current pass, 0..1.
    float Progress() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { playing_ = false; }

private:
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace Engine
