/*
 * Builds level maps as JSON text, together with the positions of houses in them. BuildQuarters
 * mirrors one block of houses into four quarters around the origin, one for each player. The other
 * builders start from its result, and those that add neutral buildings parse the text, extend it
 * and dump it again. House is the template that Special reshapes into towers, rocket towers and a
 * fortress.
 */
#include "app/scenario/StressMap.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Scenario {
namespace {

using nlohmann::json;

constexpr int kSpecialFortessLevel = 5000;

json Player(const std::string& id, const char* kind, json color) {
    json player = {{"id", id}, {"kind", kind}, {"color", std::move(color)}};
    // Compared as a std::string because == on two const char pointers compares addresses.
    if (std::string(kind) == "AI") {
        player["behaviorType"] = "Attack";
        player["actionDelay"] = 0.5;
        player["reactionDelayMin"] = 0.5;
        player["reactionDelayMax"] = 1.0;
    }
    return player;
}

// Template for every building here, as Special starts from it too. A field added here also reaches
// the towers and the fortress unless Special overwrites or erases it.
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

json Collider(float radius) {
    return {{"shape", "sphere"}, {"center", {0, 0.6, 0}}, {"radius", radius}};
}

// With plain set, the building stays a neutral house at level 20 with a smaller select collider,
// and kind has no effect. Otherwise the house is turned into the given kind by overwriting and
// removing fields.
json Special(const std::string& id, const char* kind, const glm::vec3& at, bool plain) {
    json b = House(id, "neutral", at);
    b["startLevel"] = 20;
    b["selectCollider"] = {{"shape", "sphere"}, {"radius", 0.9}};
    // A plain house keeps a house's colliders: its look puts the spawn point 0.8 out.
    if (plain) return b;
    b["kind"] = kind;
    b["hitCollider"] = Collider(0.6f);
    // Inside the smaller collider's reach, or warriors sent here would stand short of it.
    b["spawnPoint"] = {0, 0, 0.5};
    for (const char* key : {"warriorType", "spawnWarriorSpeed", "defaultGrowLevelTime"})
        b.erase(key);
    if (std::string(kind) == "RocketTower") {
        b["defaultDelayToShoot"] = 3;
        b["coefficientShootByLevelUp"] = 1;
    } else if (std::string(kind) == "Fortess") {
        b["attackCooldown"] = 0.5;
        b["bulletSpeed"] = 12;
        json turrets = json::array();
        for (int i = 0; i < 6; ++i) {
            // The step of 1.047 is about a sixth of a full turn, so the six turrets stand evenly
            // on a circle of radius 1: turret 3 is at about x -1, z 0.
            const float a = static_cast<float>(i) * 1.047f;
            const json p = {std::cos(a), 1.8f, std::sin(a)};
            turrets.push_back({{"position", p},
                               {"bulletStartPoint", p},
                               {"lookPoint", p},
                               {"triggerRadius", 3.5}});
        }
        b["turrets"] = std::move(turrets);
    }
    return b;
}

// The human and three attacking computer players, each holding a block of houses (columns
// across, rows away from the middle) in its quarter of the map.
StressMap BuildQuarters(int columns, int rows, int width, int depth) {
    StressMap map;
    json players = json::array();
    players.push_back(Player("human", "Player", {0.2, 0.55, 1.0}));
    players.push_back(Player("red", "AI", {0.9, 0.25, 0.2}));
    players.push_back(Player("green", "AI", {0.3, 0.8, 0.3}));
    players.push_back(Player("yellow", "AI", {0.9, 0.8, 0.2}));

    const char* owners[] = {"human", "red", "green", "yellow"};
    const float sideX[] = {-1.0f, 1.0f, -1.0f, 1.0f};
    const float sideZ[] = {-1.0f, -1.0f, 1.0f, 1.0f};
    // Three entries, so columns must not exceed 3.
    const float columnX[] = {3.0f, 7.5f, 12.0f};
    json buildings = json::array();
    for (int side = 0; side < 4; ++side)
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                // The signs of a side mirror the same block. For red, row 2 and column 1 give x
                // 7.5 and z -(3 + 8.4) = -11.4, and with three columns the id is red7.
                const glm::vec3 at(sideX[side] * columnX[column], 0.0f,
                                   sideZ[side] * (3.0f + 4.2f * static_cast<float>(row)));
                map.housePositions.push_back(at);
                buildings.push_back(
                    House(std::string(owners[side]) + std::to_string(row * columns + column),
                          owners[side], at));
            }
    map.json = json{{"format", 1},
                    {"size", {width, depth}},
                    {"players", std::move(players)},
                    {"buildings", std::move(buildings)}}
                   .dump();
    return map;
}

}  // namespace

StressMap BuildSpecialMap(bool plain) {
    // Three columns by six rows a side: towers do not send warriors, so it takes this many
    // houses to keep over 2,000 on the ground among them.
    StressMap map = BuildQuarters(3, 6, 29, 54);
    json level = json::parse(map.json);
    level["players"].push_back(Player("neutral", "Neutral", {0.6, 0.6, 0.6}));
    json& buildings = level["buildings"];
    int n = 0;
    auto add = [&](const char* kind, const glm::vec3& at) {
        buildings.push_back(Special("s" + std::to_string(n++), kind, at, plain));
    };
    // Towers on the middle row and between the columns, rocket towers down the middle.
    for (float x : {-8.75f, -6.25f, -3.75f, 3.75f, 6.25f, 8.75f}) add("Tower", {x, 0.0f, 0.0f});
    // These fall midway between the house columns at 3 and 7.5 and between rows, such as 5.1
    // between 3 and 7.2. The six towers above used s0 to s5, so the ten here end at s15, within
    // the limit of 16.
    for (float z : {5.1f, 9.3f, 13.5f, -5.1f, -9.3f})
        for (float x : {-5.25f, 5.25f})
            if (n < 16) add("Tower", {x, 0.0f, z});
    for (float z : {4.0f, 7.0f, 10.0f, 13.0f, -4.0f, -7.0f, -10.0f, -13.0f})
        add("RocketTower", {0.0f, 0.0f, z});
    // Must be the last building added, because the two writes below reach it through back(). They
    // also apply to the house that stands here when plain is set.
    add("Fortess", {0.0f, 0.0f, 0.0f});
    // Whoever first takes a neutral fortress decides the level, and all three computer sides
    // wear it down (about 1,500 levels in 120 s): this deep, the run keeps its full length.
    buildings.back()["maxLevel"] = kSpecialFortessLevel;
    buildings.back()["startLevel"] = kSpecialFortessLevel;
    // Both variants have buildings in the same places; only this one gets mines, walls and sheep.
    if (!plain) {
        level["mines"] = json::array();
        for (float x : {-5.25f, 5.25f})
            for (float z : {-15.0f, 15.5f, 1.8f, -1.8f})
                level["mines"].push_back({{"position", {x, 0, z}}});
        level["walls"] = json::array();
        for (float x : {-1.8f, 1.8f})
            for (float z : {-8.0f, 8.0f})
                level["walls"].push_back({{"position", {x, 0, z}}, {"hp", 4}});
        json spots = json::array();
        // Two rows of four: spot 5 lands at x -0.5, z 0.4, and is the first without a sheep.
        for (int i = 0; i < 8; ++i)
            spots.push_back(
                {{"position", {-1.5f + 1.0f * static_cast<float>(i % 4), 0, i < 4 ? -0.4f : 0.4f}},
                 {"withSheep", i < 5}});
        level["sheepHerds"] =
            json::array({{{"position", {0, 0, -16.2}},
                          {"zone", {{"shape", "box"}, {"size", {6, 1, 1.5}}}},
                          {"obstacleCollider", {{"shape", "box"}, {"size", {6, 1, 1.5}}}},
                          {"cooldownToEnableCreateWay", 2},
                          {"sheepMoveTime", 0.5},
                          {"delayToReturn", 1},
                          {"sheepTimeToResurrection", 3},
                          {"timeToDisableSheep", 1},
                          {"sheepExplosionStrength", 300},
                          {"sheepExplosionRadius", 2},
                          {"sheepExplosionUpModifier", 1},
                          {"spots", std::move(spots)}}});
    }
    // Only the text is replaced: housePositions still lists just the 4 * 3 * 6 = 72 houses of the
    // quarters.
    map.json = level.dump();
    return map;
}

StressMap BuildStressMap() {
    return BuildQuarters(2, 4, 20, 35);
}

// Adds eight neutral houses along x = 0 to the stress map. Unlike in BuildSpecialMap, their
// positions join housePositions, making 32 + 8 = 40.
StressMap BuildUiMap() {
    StressMap map = BuildStressMap();
    json level = json::parse(map.json);
    level["players"].push_back(Player("neutral", "Neutral", {0.6, 0.6, 0.6}));
    int n = 0;
    for (float z : {4.0f, 7.0f, 10.0f, 13.0f, -4.0f, -7.0f, -10.0f, -13.0f}) {
        const glm::vec3 at(0.0f, 0.0f, z);
        map.housePositions.push_back(at);
        level["buildings"].push_back(House("n" + std::to_string(n++), "neutral", at));
    }
    map.json = level.dump();
    return map;
}

}  // namespace Scenario
