#pragma once

#include <array>

#include "game/art/KindDrawer.h"

namespace Engine {
class RenderLibrary;
}
namespace Game::Warriors {
class JellyCubeWarrior;
}

namespace Game::Art {

// Jelly warriors by their chosen look: walking they wobble, dying they flatten where the push
// threw them.
class JellyWarriorDrawer : public KindDrawer<Warriors::JellyCubeWarrior> {
public:
    explicit JellyWarriorDrawer(const Engine::RenderLibrary& library);

protected:
    void DrawKind(Warriors::JellyCubeWarrior& warrior, DrawContext& context) override;

private:
    std::array<int, 3> meshes_{};
};

}  // namespace Game::Art
