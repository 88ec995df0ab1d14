#pragma once

#include "game/art/KindDrawer.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
}  // namespace Engine

namespace Game::Art {

// A plain mesh with its material's colour and, when it asks, a blob shadow.
class MeshRendererDrawer : public KindDrawer<Engine::MeshRenderer> {
protected:
    void DrawKind(Engine::MeshRenderer& renderer, DrawContext& context) override;
};

// A burst thrown out from the effect's place, shrinking and fading as it plays.
class ParticleSystemDrawer : public KindDrawer<Engine::ParticleSystem> {
protected:
    void DrawKind(Engine::ParticleSystem& effect, DrawContext& context) override;
};

class TrailDrawer : public KindDrawer<Engine::TrailRenderer> {
protected:
    void DrawKind(Engine::TrailRenderer& trail, DrawContext& context) override;
};

}  // namespace Game::Art
