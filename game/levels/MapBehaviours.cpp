#include "game/levels/MapBehaviours.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/TrailRenderer.h"
#include "engine/util/Log.h"
#include "game/Layers.h"
#include "game/houses/DestroyedWallItem.h"
#include "game/houses/Fortess.h"
#include "game/houses/House.h"
#include "game/houses/MineItem.h"
#include "game/houses/Resource.h"
#include "game/houses/RocketTower.h"
#include "game/houses/Tower.h"
#include "game/items/SheepControllerAnotherVersion.h"
#include "game/levels/AuthoredComponents.h"
#include "game/player/AiPlayerController.h"
#include "game/player/HumanPlayerController.h"
#include "game/player/NeutralPlayerController.h"
#include "game/ways/TriggerRelay.h"
#include "game/ways/WayEraser.h"

namespace Game::Levels {
namespace {

Player::PlayerController& AddController(Engine::GameObject& node, const PlayerRecord& record) {
    // Each kind reads the record through its own ApplyRecord (the computer's takes its
    // settings and preset behaviours too).
    switch (record.kind) {
        case Enums::PlayerType::Player: {
            auto& human = node.AddComponent<Player::HumanPlayerController>();
            human.ApplyRecord(record);
            return human;
        }
        case Enums::PlayerType::AI: {
            auto& ai = node.AddComponent<Player::AiPlayerController>();
            ai.ApplyRecord(record);
            return ai;
        }
        case Enums::PlayerType::Neutral:
            break;
    }
    auto& neutral = node.AddComponent<Player::NeutralPlayerController>();
    neutral.ApplyRecord(record);
    return neutral;
}

// The cutter the human player swipes with: hidden until a swipe starts.
void AddEraser(Player::HumanPlayerController& human) {
    Engine::GameObject& node =
        human.GetGameObject().GetWorld().CreateGameObject("WayEraser", &human.GetGameObject());
    auto& eraser = node.AddComponent<Ways::WayEraser>();
    eraser.owner.Reset(&human);
    Engine::GameObject& visible = node.GetWorld().CreateGameObject("Eraser", &node);
    visible.SetLayer(Layers::Eraser);
    auto& trigger = visible.AddComponent<Engine::SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(0.5f);
    visible.AddComponent<Ways::TriggerRelay>(eraser);
    // The swipe shows as a white streak that follows the finger and fades behind it.
    auto& streak = visible.AddComponent<Engine::TrailRenderer>();
    streak.time = 0.3f;
    streak.startWidth = 0.4f;
    streak.color = glm::vec4(1.0f, 1.0f, 1.0f, 0.85f);
    visible.SetActive(false);
    eraser.eraser.Reset(&visible);
    human.wayEraser.Reset(&eraser);
}

// Taps find buildings on the select layer; ways are blocked by the hit colliders.
void PlaceOnLayers(Houses::Building& building) {
    if (Engine::Collider* select = building.SelectCollider()) {
        select->GetGameObject().SetLayer(Layers::Select);
        select->GetGameObject().SetTag("House");
    }
    if (Engine::Collider* hit = building.HitCollider())
        hit->GetGameObject().SetLayer(Layers::Obstacle);
}

// An obstacle blocks ways with its authored boxes.
void AddObstacleColliders(ObstacleLook& look) {
    Engine::GameObject& node = look.GetGameObject();
    node.SetLayer(Layers::Obstacle);
    for (const ColliderShape& shape : look.data.boxes) {
        Engine::GameObject& box = node.GetWorld().CreateGameObject("Box", &node);
        box.SetLayer(Layers::Obstacle);
        box.GetTransform().SetLocalPosition(shape.center);
        box.GetTransform().SetLocalEulerAngles(shape.rotation);
        box.AddComponent<Engine::BoxCollider>().SetSize(shape.size);
    }
}

// A gold pile: tapped and aimed at like a house, a body that ways and the box cast meet, and a
// contact trigger on the default layer, which warriors keep touching after the body's object
// moves to the pile's switched-off layer.
void AddResource(Engine::GameObject& node, const BuildingRecord& record) {
    auto& resource = node.AddComponent<Houses::Resource>();
    resource.ApplyRecord(record);
    PlaceOnLayers(resource);
    if (Engine::Collider* contact = resource.ContactTrigger()) contact->GetGameObject().SetLayer(0);
}

// A tower is tapped and aimed at like a house (its tap collider tagged "Tower"), and its
// detection sphere stays on the default layer, which warriors do not leave out.
void AddTower(Engine::GameObject& node, const BuildingRecord& record,
              Player::PlayerController* owner) {
    auto& tower = node.AddComponent<Houses::Tower>();
    tower.ApplyRecord(record, owner);
    PlaceOnLayers(tower);
    if (Engine::Collider* select = tower.SelectCollider()) select->GetGameObject().SetTag("Tower");
}

// A rocket tower is tapped like a house: a press on it starts its path.
void AddRocketTower(Engine::GameObject& node, const BuildingRecord& record,
                    Player::PlayerController* owner) {
    auto& tower = node.AddComponent<Houses::RocketTower>();
    tower.ApplyRecord(record, owner);
    PlaceOnLayers(tower);
}

}  // namespace

void AttachBehaviours(Engine::GameObject& mapRoot) {
    std::unordered_map<const Engine::GameObject*, Player::PlayerController*> sides;
    for (AuthoredPlayer* authored : mapRoot.GetComponentsInChildren<AuthoredPlayer>(true)) {
        if (authored->GetGameObject().GetComponent<Player::PlayerController>()) continue;
        Player::PlayerController& side = AddController(authored->GetGameObject(), authored->data);
        sides[&authored->GetGameObject()] = &side;
        if (auto* human = dynamic_cast<Player::HumanPlayerController*>(&side)) AddEraser(*human);
    }
    for (AuthoredBuilding* authored : mapRoot.GetComponentsInChildren<AuthoredBuilding>(true)) {
        Engine::GameObject& node = authored->GetGameObject();
        if (node.GetComponent<Houses::Building>()) continue;
        Player::PlayerController* owner = nullptr;
        if (Engine::GameObject* ownerNode = authored->initialOwner.Get()) {
            auto it = sides.find(ownerNode);
            if (it != sides.end()) owner = it->second;
        }
        switch (authored->BuildingType()) {
            case Enums::BuildingsType::House: {
                auto& house = node.AddComponent<Houses::House>();
                house.ApplyRecord(authored->data, owner);
                PlaceOnLayers(house);
                break;
            }
            case Enums::BuildingsType::Resource:
                AddResource(node, authored->data);
                break;
            case Enums::BuildingsType::Tower:
                AddTower(node, authored->data, owner);
                break;
            case Enums::BuildingsType::RocketTower:
                AddRocketTower(node, authored->data, owner);
                break;
            case Enums::BuildingsType::Fortess: {
                auto& fortess = node.AddComponent<Houses::Fortess>();
                fortess.ApplyRecord(authored->data, owner);
                PlaceOnLayers(fortess);
                break;
            }
        }
    }
    for (ObstacleLook* look : mapRoot.GetComponentsInChildren<ObstacleLook>(true))
        AddObstacleColliders(*look);
    for (AuthoredMine* mine : mapRoot.GetComponentsInChildren<AuthoredMine>(true))
        if (!mine->GetGameObject().GetComponent<Houses::MineItem>())
            mine->GetGameObject().AddComponent<Houses::MineItem>().ApplyRecord(mine->data);
    for (AuthoredWall* wall : mapRoot.GetComponentsInChildren<AuthoredWall>(true))
        if (!wall->GetGameObject().GetComponent<Houses::DestroyedWallItem>())
            wall->GetGameObject().AddComponent<Houses::DestroyedWallItem>().ApplyRecord(wall->data);
    for (AuthoredSheepHerd* herd : mapRoot.GetComponentsInChildren<AuthoredSheepHerd>(true))
        if (!herd->GetGameObject().GetComponent<Items::SheepControllerAnotherVersion>())
            herd->GetGameObject().AddComponent<Items::SheepControllerAnotherVersion>().ApplyRecord(
                herd->data, herd->spots);
}

}  // namespace Game::Levels
