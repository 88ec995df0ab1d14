#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "../houses/GameplayFixture.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/LayerMaskContainer.h"
#include "game/levels/ChangedConstants.h"
#include "support/MonoEventsBroadcaster.h"

namespace GameplayTest {

// The gameplay world with what input and box casts need: layers, a camera looking down on the
// map, the ground, and helpers for buildings whose colliders sit on those layers.
class PlayerWorldFixture : public GameplayFixture {
protected:
    static constexpr int kSelectLayer = 8;
    static constexpr int kGroundLayer = 9;
    static constexpr int kObstacleLayer = 10;

    PlayerWorldFixture() : script(world.GetInput()) {
        Game::LayerMaskContainer::Masks masks;
        masks.selectLayer = 1 << kSelectLayer;
        masks.groundLayer = 1 << kGroundLayer;
        masks.obstacleLayer = 1 << kObstacleLayer;
        world.CreateGameObject("Layers").AddComponent<Game::LayerMaskContainer>(masks);

        Engine::GameObject& cam = world.CreateGameObject("Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({5, 25, -8});
        cam.GetTransform().LookAt({5, 0, 4});
        camera = &cam.AddComponent<Engine::Camera>();

        Engine::GameObject& ground = world.CreateGameObject("Ground");
        ground.SetLayer(kGroundLayer);
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<Engine::BoxCollider>().SetSize({200, 1, 200});
    }

    // A house whose tap collider is on the select layer and hit collider on the obstacle layer.
    House& Place(const std::string& name, Game::Player::PlayerController* owner, glm::vec3 at,
                 int level, Enums::WarriorType type = Enums::WarriorType::Default) {
        House& h = MakeHouse(name, owner, at, level, 50, type);
        Engine::GameObject& select = h.SelectCollider()->GetGameObject();
        select.SetLayer(kSelectLayer);
        select.SetTag("House");
        h.HitCollider()->GetGameObject().SetLayer(kObstacleLayer);
        return h;
    }

    Engine::GameObject& Obstacle(glm::vec3 at, glm::vec3 size) {
        Engine::GameObject& go = world.CreateGameObject("Obstacle");
        go.SetLayer(kObstacleLayer);
        go.GetTransform().SetPosition(at);
        go.AddComponent<Engine::BoxCollider>().SetSize(size);
        return go;
    }

    glm::vec2 Screen(glm::vec3 worldPoint) const {
        glm::vec3 p = camera->WorldToScreenPoint(worldPoint);
        return {p.x, p.y};
    }
    glm::vec2 Screen(const Game::Houses::Building& b) const { return Screen(b.WayPosition()); }

    // Feeds the queued script, one frame per step.
    void Play() {
        while (script.Step()) Frames(1);
    }

    Engine::Camera* camera = nullptr;
    Engine::ScriptedInput script;
};

}  // namespace GameplayTest
