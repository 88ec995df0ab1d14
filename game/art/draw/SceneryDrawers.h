#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/art/KindDrawer.h"

namespace Game::Levels {
class AuthoredEnvironment;
class ObstacleLook;
}  // namespace Game::Levels

namespace Game::Art {

// The ground and props of the current environment, under everything else; a map without
// one gets the meadow. The last active environment with a ground wins.
class EnvironmentDrawer : public IKindDrawer {
public:
    void Walked(const std::vector<Engine::Component*>& components) override;
    void BeginFrame(DrawContext& context) override;
    void Draw(Engine::Component&, DrawContext&) override {}

private:
    std::vector<Engine::Ref<Levels::AuthoredEnvironment>> environments_;
};

// Rocks and the like in the environment's obstacle tint unless their material says otherwise.
class ObstacleDrawer : public KindDrawer<Levels::ObstacleLook> {
protected:
    void DrawKind(Levels::ObstacleLook& obstacle, DrawContext& context) override;
};

}  // namespace Game::Art
