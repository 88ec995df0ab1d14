#pragma once

#include <string>

// The names by which components ask for meshes; the art layer builds a mesh under each.
namespace Game::MeshNames {

// Mesh names the scene drawer falls back on when a component names none the library has.
inline constexpr const char* kGroundMesh = "ground_plane";
inline constexpr const char* kTowerMesh = "tower";
inline constexpr const char* kRocketTowerMesh = "rocket_tower";
inline constexpr const char* kFortressMesh = "fortess";
inline constexpr const char* kResourceMesh = "resource";
// One piece of a gold pile's stock, drawn at each piece the pile still shows.
inline constexpr const char* kGoldPieceMesh = "gold_piece";
inline constexpr const char* kSmallObstacleMesh = "obstacle_small";
inline constexpr const char* kBigObstacleMesh = "obstacle_big";
inline constexpr const char* kHouseFallbackMesh = "house_military_default_1";
inline constexpr const char* kMineMesh = "mine";
inline constexpr const char* kWallElementMesh = "wall_element";
inline constexpr const char* kSheepMesh = "sheep";
// For the rocket and bullet components to show through a MeshRenderer.
inline constexpr const char* kRocketMesh = "rocket";
inline constexpr const char* kBulletMesh = "bullet";
// The bomb strike: the falling bomb and its blast.
inline constexpr const char* kBombMesh = "armagedon_bomb";
inline constexpr const char* kBlastMesh = "armagedon_blast";
inline constexpr const char* kPlaneMesh = "armagedon_plane";
// The fortress's parts: the keep, its owner's flag and one turret (drawn at each turret).
inline constexpr const char* kFortressFlagMesh = "fortess_flag";
inline constexpr const char* kFortressTurretMesh = "fortess_turret";

// "prop_" + an environment's prop name ("prop_tree_round"); unknown props get a boulder.
std::string PropMeshName(const std::string& prop);

// A rocket tower's two parts by stage 1-3: "rocket_tower_base_2", "rocket_tower_launcher_2".
std::string RocketTowerBaseMeshName(int stage);
std::string RocketTowerLauncherMeshName(int stage);

// "warrior_default", "warrior_attack", "warrior_defense", "warrior_universal".
std::string WarriorMeshName(int warriorType);
// "jelly_default", "jelly_attack", "jelly_defense" (Universal has no jelly look).
std::string JellyMeshName(int warriorType);

}  // namespace Game::MeshNames
