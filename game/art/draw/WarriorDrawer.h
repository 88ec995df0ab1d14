#pragma once

#include <array>

#include "game/art/KindDrawer.h"

namespace Engine {
class RenderLibrary;
}
namespace Game::Warriors {
class WarriorBase;
}

namespace Game::Art {

// Warriors as bobbing jelly cubes in their owner's colour.
class WarriorDrawer : public KindDrawer<Warriors::WarriorBase> {
public:
    explicit WarriorDrawer(const Engine::RenderLibrary& library);

protected:
    void DrawKind(Warriors::WarriorBase& warrior, DrawContext& context) override;

private:
    // By warrior type, looked up once: a thousand name lookups a frame add up.
    std::array<int, 4> meshes_{};
};

}  // namespace Game::Art
