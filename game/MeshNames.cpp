/*
 * Builds mesh names from a prop name, a stage or a warrior type; prop names and stages are used
 * unchecked.
 */
#include "game/MeshNames.h"

namespace Game::MeshNames {

std::string PropMeshName(const std::string& prop) {
    return "prop_" + prop;
}

std::string RocketTowerBaseMeshName(int stage) {
    return "rocket_tower_base_" + std::to_string(stage);
}

std::string RocketTowerLauncherMeshName(int stage) {
    return "rocket_tower_launcher_" + std::to_string(stage);
}

std::string WarriorMeshName(int warriorType) {
    static const char* kNames[] = {"warrior_default", "warrior_attack", "warrior_defense",
                                   "warrior_universal"};
    // Types outside 0-3 get the default: 2 gives "warrior_defense", 4 and -1 give
    // "warrior_default".
    return warriorType >= 0 && warriorType < 4 ? kNames[warriorType] : kNames[0];
}

std::string JellyMeshName(int warriorType) {
    static const char* kNames[] = {"jelly_default", "jelly_attack", "jelly_defense"};
    // Type 3 falls back to "jelly_default" here.
    return warriorType >= 0 && warriorType < 3 ? kNames[warriorType] : kNames[0];
}

}  // namespace Game::MeshNames
