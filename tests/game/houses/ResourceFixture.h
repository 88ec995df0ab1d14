#pragma once

#include <string>

#include "GameplayFixture.h"
#include "game/houses/Resource.h"

namespace GameplayTest {

// A gold pile made as the map builder makes one (no authored pieces: one is made per unit),
// added to the fixture's level.
inline Game::Houses::Resource& MakeResource(Engine::World& world, TestLevel& level,
                                            TestSounds& sounds, const std::string& name,
                                            glm::vec3 position, int stock, int maskToChange = 9) {
    Engine::GameObject& go = world.CreateGameObject(name);
    go.SetActive(false);
    auto& resource = go.AddComponent<Game::Houses::Resource>();
    Game::Levels::BuildingRecord r;
    r.id = name;
    r.buildingType = Enums::BuildingsType::Resource;
    r.canBeIgnoredToWin = true;
    r.hitCollider.radius = 0.5f;
    Game::Levels::ResourceFields fields;
    fields.amountOfResources = stock;
    fields.maskToChange = maskToChange;
    r.details = fields;
    resource.ApplyRecord(r);
    resource.Construct(&sounds);
    go.SetActive(true);
    go.GetTransform().SetPosition(position);
    level.buildings.push_back(&resource);
    return resource;
}

}  // namespace GameplayTest
