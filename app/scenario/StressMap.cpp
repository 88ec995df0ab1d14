#include "app/scenario/StressMap.h"

#include <nlohmann/json.hpp>

namespace Scenario {
namespace {

using nlohmann::json;

json Player(const std::string& id, const char* kind, json color) {
    json player = {{"id", id}, {"kind", kind}, {"color", std::move(color)}};
    if (std::string(kind) == "AI") {
        player["behaviorType"] = "Attack";
        player["actionDelay"] = 0.5;
        player["reactionDelayMin"] = 0.5;
        player["reactionDelayMax"] = 1.0;
    }
    return player;
}

json House(const std::string& id, const std::string& owner, const glm::vec3& at) {
    return {{"id", id},
            {"kind", "House"},
            {"owner", owner},
            {"position", {at.x, at.y, at.z}},
            {"maxLevel", 50},
            {"startLevel", 50},
            {"warriorType", "Default"},
            {"spawnWarriorSpeed", 10},
            {"defaultGrowLevelTime", 0.5},
            {"wayPoint", {0, 0.3, 0}},
            {"spawnPoint", {0, 0, 0.8}},
            {"hitCollider", {{"shape", "sphere"}, {"center", {0, 0.6, 0}}, {"radius", 0.8}}},
            {"selectCollider", {{"shape", "sphere"}, {"radius", 1.5}}}};
}

}  // namespace

StressMap BuildStressMap() {
    StressMap map;
    json players = json::array();
    players.push_back(Player("human", "Player", {0.2, 0.55, 1.0}));
    players.push_back(Player("red", "AI", {0.9, 0.25, 0.2}));
    players.push_back(Player("green", "AI", {0.3, 0.8, 0.3}));
    players.push_back(Player("yellow", "AI", {0.9, 0.8, 0.2}));

    // Each side holds a 2 x 4 block of houses in its quarter.
    const char* owners[] = {"human", "red", "green", "yellow"};
    const float sideX[] = {-1.0f, 1.0f, -1.0f, 1.0f};
    const float sideZ[] = {-1.0f, -1.0f, 1.0f, 1.0f};
    json buildings = json::array();
    for (int side = 0; side < 4; ++side)
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 2; ++column) {
                const glm::vec3 at(sideX[side] * (column == 0 ? 3.0f : 7.5f), 0.0f,
                                   sideZ[side] * (3.0f + 4.2f * static_cast<float>(row)));
                map.housePositions.push_back(at);
                buildings.push_back(
                    House(std::string(owners[side]) + std::to_string(row * 2 + column),
                          owners[side], at));
            }
    map.json = json{{"format", 1},
                    {"size", {20, 35}},
                    {"players", std::move(players)},
                    {"buildings", std::move(buildings)}}
                   .dump();
    return map;
}

}  // namespace Scenario
