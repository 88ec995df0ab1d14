#pragma once

#include <string>
#include <vector>

#include "GameplayFixture.h"
#include "engine/physics/Collider.h"
#include "game/LayerMaskContainer.h"
#include "game/Layers.h"
#include "game/houses/RocketTower.h"
#include "game/houses/RocketTowerArt.h"
#include "game/ways/WayPath.h"

namespace GameplayTest {

using Game::Houses::RocketTower;
using Game::Ways::WayPath;

// The gameplay world with the map's layers (warriors on theirs, buildings' tap colliders on
// the select layer), a pool of real rocket paths and rocket towers made like the map makes
// them.
class RocketTowerFixture : public GameplayFixture {
protected:
    RocketTowerFixture()
        : pathModel(WayPath::BuildTemplate(world, "WayPath")), paths(world, pathModel) {
        world.CreateGameObject("Layers").AddComponent<Game::LayerMaskContainer>(
            Game::Layers::Masks());
        pools.model.SetLayer(Game::Layers::Warrior);
        paths.SetPlayFirst([this](const std::string& key) { playedFirst.push_back(key); });
        human->Construct(&flow, &ways, &paths);
        ai->Construct(&flow, &ways, &paths);
    }

    // Found by taps and blasts like a map's building.
    static void OnMapLayers(Game::Houses::Building& b) {
        Engine::GameObject& select = b.SelectCollider()->GetGameObject();
        select.SetLayer(Game::Layers::Select);
        if (b.BuildingType() != Enums::BuildingsType::Tower) select.SetTag("House");
        b.HitCollider()->GetGameObject().SetLayer(Game::Layers::Obstacle);
    }

    // By default the first rocket flies 1 s after a path is made, then one every 0.5 s at level
    // 0 (0.5 * 60 / (2 * level + 60)).
    RocketTower& MakeRocketTower(const std::string& name, Game::Player::PlayerController* owner,
                                 glm::vec3 position, int startLevel, int maxLevel = 40,
                                 float defaultDelayToShoot = 2.0f, float coefficient = 0.5f) {
        Engine::GameObject& go = world.CreateGameObject(name);
        go.SetActive(false);
        go.GetTransform().SetPosition(position);
        RocketTower& t = go.AddComponent<RocketTower>();
        Game::Levels::BuildingRecord r;
        r.id = name;
        r.buildingType = Enums::BuildingsType::RocketTower;
        r.maxLevel = maxLevel;
        r.startLevel = startLevel;
        r.hitCollider.radius = 0.5f;
        r.selectCollider.radius = 1.0f;
        Game::Levels::RocketTowerFields fields;
        fields.wayCreatingPoint = {0, 1.5f, 0};
        fields.defaultDelayToShoot = defaultDelayToShoot;
        fields.coefficientShootByLevelUp = coefficient;
        r.details = fields;
        t.ApplyRecord(r, owner);
        t.Construct(flow, &sounds);
        go.SetActive(true);
        OnMapLayers(t);
        level.buildings.push_back(&t);
        return t;
    }

    House& MakeMapHouse(const std::string& name, Game::Player::PlayerController* owner,
                        glm::vec3 position, int startLevel) {
        House& h = MakeHouse(name, owner, position, startLevel);
        OnMapLayers(h);
        return h;
    }

    // A path drawn from the tower by its owner, aimed at a point (or re-aimed at a house).
    WayPath& Aim(RocketTower& tower, glm::vec3 at, Game::Houses::Building* house = nullptr) {
        const Game::IOwner* owner = tower.OwnerPtr();
        WayPath* path = paths.Spawn(owner ? owner->AnotherColor() : glm::vec4(1.0f), &tower, "");
        path->WayPathCreated(house, at);
        return *path;
    }

    // A warrior of from's owner standing at a point, bound for to.
    WarriorBase& Stand(House& from, Game::Houses::Building& to, glm::vec3 at) {
        WarriorBase* w = pools.pool.Spawn(pools.model);
        w->OnSpawned(from, to, Enums::WarriorType::Default, &pools.pool);
        w->speed = 0.0f;
        w->GetTransform().SetPosition(at);
        return *w;
    }

    static int RocketsInFlight(const WayPath& path) {
        int n = 0;
        for (const auto& r : path.rocket)
            if (r && r->ActiveSelf()) ++n;
        return n;
    }

    Engine::GameObject& pathModel;
    Game::Ways::WayPathPool paths;
    std::vector<std::string> playedFirst;
};

}  // namespace GameplayTest
