/*
 * Ties each drawable component type to its drawer and its layer. The order of the lines decides
 * which drawer wins a component, while the DrawLayer value decides when that drawer's turn comes
 * in the frame, so moving a line changes matching and not depth. The registry remembers what a
 * type resolved to, so this has to run before the first Resolve.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/art/DrawRegistry.h"
#include "game/art/draw/BuildingDrawers.h"
#include "game/art/draw/EngineDrawers.h"
#include "game/art/draw/FortressDrawer.h"
#include "game/art/draw/GestureDrawer.h"
#include "game/art/draw/ItemDrawers.h"
#include "game/art/draw/JellyWarriorDrawer.h"
#include "game/art/draw/SceneryDrawers.h"
#include "game/art/draw/WarriorDrawer.h"
#include "game/art/draw/WayDrawers.h"
#include "game/houses/Fortess.h"
#include "game/houses/House.h"
#include "game/houses/Resource.h"
#include "game/levels/AuthoredComponents.h"
#include "game/warriors/JellyCubeWarrior.h"
#include "game/warriors/WarriorBase.h"
#include "game/ways/PathLine.h"
#include "game/ways/WayPath.h"

namespace Game::Art {

// One line per drawn kind. A component is drawn by the first line it matches, so a derived
// kind goes above its base.
void RegisterDrawKinds(DrawRegistry& r) {
    r.Add<Levels::AuthoredEnvironment, EnvironmentDrawer>(DrawLayer::Environment);
    r.Add<Houses::House, HouseDrawer>(DrawLayer::Buildings);
    r.Add<Houses::Resource, ResourceDrawer>(DrawLayer::Buildings);
    r.Add<Houses::Fortess, FortressDrawer>(DrawLayer::Buildings);
    // Takes the buildings that none of the three lines above matched; placed higher, it would also
    // take any of those that derive from Building.
    r.Add<Houses::Building, BuildingDrawer>(DrawLayer::Buildings);
    r.Add<Levels::AuthoredBuilding, AuthoredBuildingDrawer>(DrawLayer::AuthoredBuildings);
    r.Add<Warriors::JellyCubeWarrior, JellyWarriorDrawer>(DrawLayer::Warriors);
    r.Add<Warriors::WarriorBase, WarriorDrawer>(DrawLayer::Warriors);
    r.Add<Ways::PathLine, PathLineDrawer>(DrawLayer::Ways);
    r.Add<Engine::TrailRenderer, TrailDrawer>(DrawLayer::Trails);
    // Shares the Trails layer with TrailRenderer, so scene order decides which of the two is drawn
    // on top.
    r.Add<Player::HumanPlayerController, GestureDrawer>(DrawLayer::Trails);
    r.Add<Ways::WayPath, WayPathDrawer>(DrawLayer::RocketPaths);
    r.Add<Levels::ObstacleLook, ObstacleDrawer>(DrawLayer::Obstacles);
    r.Add<Levels::AuthoredMine, MineDrawer>(DrawLayer::Items);
    r.Add<Levels::AuthoredWall, WallDrawer>(DrawLayer::Items);
    r.Add<Levels::AuthoredSheepHerd, SheepHerdDrawer>(DrawLayer::Items);
    r.Add<Engine::ParticleSystem, ParticleSystemDrawer>(DrawLayer::Effects);
    // Matching is by dynamic_cast, so a class derived from MeshRenderer also lands here unless it
    // has a line above.
    r.Add<Engine::MeshRenderer, MeshRendererDrawer>(DrawLayer::Renderers);
}

}  // namespace Game::Art
