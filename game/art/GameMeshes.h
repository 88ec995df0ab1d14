#pragma once

#include <string>

#include "game/MeshNames.h"
#include "game/art/Palette.h"

namespace Engine {
class RenderLibrary;
}

namespace Game::Art {

// The names are the rules' (game/MeshNames.h); spelled Art:: here as well.
using namespace MeshNames;

// Every procedural mesh of the game, by the names the level data use: houses by game type,
// kind and stage ("house_military_attack_2"), towers by stage ("tower_2"), the fortress,
// resources, warriors (jelly cubes), each environment's obstacles ("obstacle_big_meadow") and
// props, mines, wall elements, sheep, rockets, bullets and the ground; rocket towers by part
// and stage.
// Owner-coloured parts are tinted; the rest keeps its own colours.
void BuildGameMeshes(Engine::RenderLibrary& library);

// The flag that carries a side's emblem beside its buildings ("" for none).
const char* EmblemFlagMeshName(Emblem emblem);

}  // namespace Game::Art
