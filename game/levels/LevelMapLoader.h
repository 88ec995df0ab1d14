#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/levels/MapRecords.h"

namespace Engine {
class GameObject;
class Resources;
}  // namespace Engine

namespace Game::Levels {

// One problem in a map: the JSON pointer of the field ("/buildings/3/startLevel") and what is
// wrong with it.
struct MapError {
    std::string path;
    std::string message;
};

// Reads and checks a map document; every problem found is appended to errors, and a map with
// any problem yields nullopt.
std::optional<LevelMap> ParseLevelMap(const nlohmann::json& document,
                                      std::vector<MapError>& errors);

// Builds the object tree of a checked map under root (which gets the LevelView).
void BuildLevelView(const LevelMap& map, Engine::GameObject& root);

// Parse and build; on problems logs one error per problem naming file and field, builds
// nothing and returns false.
bool LoadLevelMap(const nlohmann::json& document, Engine::GameObject& root,
                  const std::string& fileName);

// Serves "Levels/<id>" templates from the map files; onBuilt, when given, runs on each map
// tree once it is built (the game gives the map its behaviour components there).
void RegisterLevelMapLoader(Engine::Resources& resources,
                            std::function<void(Engine::GameObject&)> onBuilt = {});

// The problems of the map at a resource path (a missing or unreadable file is one problem).
std::vector<MapError> CheckLevelMapResource(const Engine::Resources& resources,
                                            const std::string& path);

}  // namespace Game::Levels
