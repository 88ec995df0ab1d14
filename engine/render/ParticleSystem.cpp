#include "engine/render/ParticleSystem.h"

#include "engine/core/World.h"

namespace Engine {

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    elapsed_ += GetWorld().GetTime().DeltaTime();
    if (!loop && elapsed_ >= duration) playing_ = false;
}

}  // namespace Engine
