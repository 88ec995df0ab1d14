/*
 * Advances a play clock by game time and switches itself off once a non-looping effect reaches its
 * duration.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

float ParticleSystem::Progress() const {
    if (duration <= 0.0f) return 1.0f;
    const float t = elapsed_ / duration;
    // At elapsed 2.5 with duration 2, a looping effect reports 0.25 and a single one 1.
    return loop ? t - std::floor(t) : std::min(t, 1.0f);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    elapsed_ += GetWorld().GetTime().DeltaTime();
    if (loop || elapsed_ < duration) return;
    playing_ = false;
    // Reached only at the natural end; Stop leaves the object active.
    if (disableOnStop) GetGameObject().SetActive(false);
}

}  // namespace Engine
