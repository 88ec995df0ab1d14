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

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    float Elapsed() const { return elapsed_; }

protected:
    void Update() override;
    void OnDisable() override { playing_ = false; }

private:
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace Engine
