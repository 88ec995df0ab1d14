#pragma once

#include "engine/core/Component.h"
#include "game/levels/MapRecords.h"

// Plain data components of a built map: they keep what the map file says for the behaviour
// components that read them. All are copyable so instantiating a map copies them.
namespace Game::Levels {

class AuthoredPlayer : public Engine::Component {
public:
    explicit AuthoredPlayer(PlayerRecord record = {}) : data(std::move(record)) {}
    PlayerRecord data;
};

class AuthoredBuilding : public Engine::Component {
public:
    explicit AuthoredBuilding(BuildingRecord record = {}) : data(std::move(record)) {}
    Enums::BuildingsType BuildingType() const { return data.buildingType; }
    // The kind's own fields; nullptr when the building is of another kind.
    template <class Fields>
    const Fields* Details() const {
        return std::get_if<Fields>(&data.details);
    }

    BuildingRecord data;
    ObjectRef initialOwner;  // empty for resources
};

// One obstacle's look; the environment swaps mesh and material.
class ObstacleLook : public Engine::Component {
public:
    explicit ObstacleLook(ObstacleRecord record = {}) : data(std::move(record)) {}
    bool IsBig() const { return data.big; }
    const std::string& Mesh() const { return mesh_; }
    const std::string& Material() const { return material_; }
    void SetMesh(std::string mesh) { mesh_ = std::move(mesh); }
    void SetMaterial(std::string material) { material_ = std::move(material); }

    ObstacleRecord data;

private:
    std::string mesh_;
    std::string material_;
};

class AuthoredMine : public Engine::Component {
public:
    explicit AuthoredMine(MineRecord record = {}) : data(std::move(record)) {}
    MineRecord data;
};

class AuthoredWall : public Engine::Component {
public:
    explicit AuthoredWall(WallRecord record = {}) : data(std::move(record)) {}
    WallRecord data;
};

class AuthoredSheepHerd : public Engine::Component {
public:
    explicit AuthoredSheepHerd(SheepHerdRecord record = {}) : data(std::move(record)) {}
    SheepHerdRecord data;
    std::vector<ObjectRef> spots;  // the spot nodes, in the order of data.sheepsParams
};

// Marks the scenery object of a map (named "Enviroment") and the look it shows.
class AuthoredEnvironment : public Engine::Component {
public:
    explicit AuthoredEnvironment(std::string lookName = {}) : look(std::move(lookName)) {}
    std::string look;
    // Filled on environment objects: names of the procedural ground, palette and props.
    std::string ground;
    std::string palette;
    std::vector<std::string> props;
};

class AuthoredTutorial : public Engine::Component {
public:
    explicit AuthoredTutorial(TutorialRecord record = {}) : data(std::move(record)) {}
    TutorialRecord data;
};

}  // namespace Game::Levels
