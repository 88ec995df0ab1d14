/*
 * Parses one embedded JSON text into a complete small map and returns it by value, so a caller can
 * damage its copy without touching what the next call gets. The entries lean on each other through
 * ids: buildings name players as owners, a preset behaviour names two buildings, and the tutorials
 * name buildings, a player, a mine, a wall and the obstacle r1. Changing an id means changing each
 * place that mentions it, or the map stops being consistent.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

// A small valid map that each broken-map case damages in one place.
inline nlohmann::json ValidMap() {
    // The text is parsed at run time on each call, so a syntax slip compiles and then throws here.
    // The raw string ends at the first closing parenthesis followed by a double quote, so no value
    // may contain that pair. Some entries leave out keys their siblings carry: building g has no
    // owner, the second obstacle no id and the second sheep spot no withSheep. Filling those in
    // would lose the omitted-key cases.
    return nlohmann::json::parse(R"({
      "format": 1, "size": [20, 35], "houseAmountForDailyChallenge": 3,
      "players": [
        {"id": "me", "kind": "Player", "color": [0, 0, 1],
         "settingMaterials": [{"type": "Zombie", "defaultHouse": "house_blue_z"}]},
        {"id": "cpu", "kind": "AI", "actionDelay": 2, "behaviorType": "Defense",
         "presetBehaviors": [{"kind": "Delay", "delay": 1.5},
                             {"kind": "CreateWay", "ownHouse": "b", "targetHouse": "a"}]},
        {"id": "none", "kind": "Neutral"}
      ],
      "buildings": [
        {"id": "a", "kind": "House", "owner": "me", "position": [0, 0, -10], "maxLevel": 50,
         "startLevel": 10, "warriorType": "Attack", "isTutorHouse": true, "wayPoint": [0, 0.5, 0]},
        {"id": "b", "kind": "House", "owner": "cpu", "position": [0, 0, 10], "maxLevel": 50,
         "startLevel": 12, "warriorTemplate": "Jelly"},
        {"id": "t", "kind": "Tower", "owner": "none", "position": [4, 0, 0], "maxLevel": 30,
         "startLevel": 5, "bulletSpeed": 20},
        {"id": "g", "kind": "Resource", "position": [-4, 0, 0], "amountOfResources": 3},
        {"id": "f", "kind": "Fortess", "owner": "none", "position": [0, 0, 0], "maxLevel": 60,
         "startLevel": 20, "attackCooldown": 1, "bulletSpeed": 10,
         "turrets": [{"position": [1, 1, 0]}, {"position": [-1, 1, 0]}]}
      ],
      "obstacleContainers": [{"id": "rocks", "obstacles": [
        {"id": "r1", "size": "big", "position": [2, 0, 5], "boxes": [{"size": [1, 1, 1]}]},
        {"size": "small", "position": [-2, 0, 5], "boxes": [{"size": [0.5, 1, 0.5]}]}]}],
      "mines": [{"id": "m", "position": [0, 0, 4]}],
      "walls": [{"id": "w", "position": [0, 0, -4], "hp": 5}],
      "sheepHerds": [{"id": "sheep", "position": [5, 0, 8], "cooldownToEnableCreateWay": 2,
        "sheepMoveTime": 0.5, "delayToReturn": 1, "sheepTimeToResurrection": 5,
        "timeToDisableSheep": 2, "sheepExplosionStrength": 100, "sheepExplosionRadius": 2,
        "sheepExplosionUpModifier": 1,
        "spots": [{"position": [0, 0, 0], "withSheep": true}, {"position": [1, 0, 0]}]}],
      "environment": {"look": "env_snow"},
      "tutorials": [
        {"kind": "TutorLevelBase", "mine": "m", "wall": "w",
         "steps": [{"ownHouse": "a", "houseToCapture": "b", "isCaptureGoal": true}]},
        {"kind": "TutorialPopup", "tutor": "Mines", "player": "me"},
        {"kind": "TutorialLevel2", "playerHouse": "a", "firstHouse": "t", "obstacles": ["r1"],
         "eraserPointFrom": [0, 0, 0], "eraserPointTo": [1, 0, 0]}
      ]
    })");
}
