#pragma once

namespace Engine {
class RenderLibrary;
}

namespace Game::Art {

// The map items' meshes: the fortress keep, flag and turret, the three jelly warriors, and the
// bomb strike's plane, bomb and blast.
void BuildItemMeshes(Engine::RenderLibrary& library);

}  // namespace Game::Art
