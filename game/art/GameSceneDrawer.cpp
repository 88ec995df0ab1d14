#include "game/art/GameSceneDrawer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "game/art/GameMeshes.h"
#include "game/art/Palette.h"
#include "game/houses/Building.h"
#include "game/houses/HouseArt.h"
#include "game/levels/AuthoredComponents.h"
#include "game/player/PlayerController.h"
#include "game/warriors/WarriorBase.h"
#include "game/ways/PathLine.h"

namespace Game::Art {
namespace {

constexpr float kLabelSize = 54.0f;
constexpr double kBurstLife = 0.45;
// Blobs sit a little down-light of what casts them.
constexpr glm::vec3 kShadowShift{-0.35f, 0.0f, 0.25f};

glm::vec4 OwnerColor(const Player::PlayerController* owner) {
    return owner ? DisplayColor(owner->AnotherColor()) : kOwnerGrey;
}

const char* MeshForKind(Enums::BuildingsType kind) {
    switch (kind) {
        case Enums::BuildingsType::Tower:
            return kTowerMesh;
        case Enums::BuildingsType::RocketTower:
            return kRocketTowerMesh;
        case Enums::BuildingsType::Fortess:
            return kFortressMesh;
        case Enums::BuildingsType::Resource:
            return kResourceMesh;
        case Enums::BuildingsType::House:
            break;
    }
    return kHouseFallbackMesh;
}

}  // namespace

GameSceneDrawer::GameSceneDrawer(Engine::World& world, const Engine::RenderLibrary& library)
    : world_(world), library_(library) {}

void GameSceneDrawer::Build(Engine::RenderFrame& frame) {
    counts_ = {};
    time_ = static_cast<float>(world_.GetTime().GameTime());
    if (Engine::Camera* camera = Engine::Camera::Main(world_))
        Engine::SetFrameCamera(frame, *camera);

    // The environment sets the ground; a map without one gets the meadow.
    EnvironmentLook look = LookFor("", "");
    for (Engine::Scene* scene : world_.LoadedScenes())
        for (Engine::GameObject* root : scene->RootObjects())
            for (auto* env : root->GetComponentsInChildren<Levels::AuthoredEnvironment>())
                if (!env->ground.empty()) look = LookFor(env->ground, env->palette);
    frame.clearColor = glm::vec4(look.ground, 1.0f);
    obstacleColor_ = glm::vec4(look.obstacle, 1.0f);
    int ground = library_.MeshId(kGroundMesh);
    frame.AddMesh(ground, glm::scale(glm::mat4(1.0f), glm::vec3(90.0f, 1.0f, 110.0f)),
                  glm::vec4(look.ground, 1.0f));
    frame.AddMesh(ground,
                  glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.005f, 0.0f)),
                             glm::vec3(22.0f, 1.0f, 37.0f)),
                  glm::vec4(look.field, 1.0f));

    for (Engine::Scene* scene : world_.LoadedScenes())
        for (Engine::GameObject* root : scene->RootObjects()) Visit(*root, frame);
    AddBursts(frame, world_.GetTime().RealTime());
    Engine::CollectMeshRenderers(world_, library_, frame);
}

void GameSceneDrawer::Visit(Engine::GameObject& object, Engine::RenderFrame& frame) {
    if (!object.ActiveInHierarchy()) return;
    const Engine::Transform& t = object.GetTransform();

    if (auto* building = object.GetComponent<Houses::Building>()) {
        ++counts_.buildings;
        auto* art = object.GetComponent<Houses::HouseArt>();
        int mesh = art ? library_.MeshId(art->ShownMesh()) : -1;
        if (mesh < 0) mesh = library_.MeshId(MeshForKind(building->BuildingType()));
        glm::vec4 color = art && !art->material.empty() ? OwnerColorForMaterial(art->material)
                                                        : OwnerColor(building->OwnerPtr());
        frame.AddMesh(mesh, t.LocalToWorldMatrix(), color);
        frame.shadows.push_back({t.Position() + kShadowShift, 2.2f, 0.45f});
        const std::string& text = building->HouseLevelText().Value();
        if (!text.empty()) {
            frame.uiTexts.push_back({text, building->UiPosition(), kLabelSize, glm::vec4(1.0f),
                                     Engine::TextAlign::Center,
                                     glm::vec4(0.05f, 0.05f, 0.08f, 0.9f)});
            ++counts_.labels;
        }
        if (art)
            for (const auto& hit : art->TakeHitEffectRequests())
                bursts_.push_back(
                    {hit.position, DisplayColor(hit.color), world_.GetTime().RealTime()});
    } else if (auto* authored = object.GetComponent<Levels::AuthoredBuilding>()) {
        // Kinds whose behaviour is not built yet still show where the map puts them.
        ++counts_.buildings;
        auto* owner = authored->initialOwner
                          ? authored->initialOwner.Get()->GetComponent<Player::PlayerController>()
                          : nullptr;
        frame.AddMesh(library_.MeshId(MeshForKind(authored->BuildingType())),
                      t.LocalToWorldMatrix(), OwnerColor(owner));
        frame.shadows.push_back({t.Position() + kShadowShift, 2.0f, 0.45f});
    }

    if (auto* warrior = object.GetComponent<Warriors::WarriorBase>(); warrior && warrior->Owner()) {
        ++counts_.warriors;
        // A jelly bob, out of phase between neighbours so a column does not pulse as one.
        glm::vec3 p = t.Position();
        float phase = (p.x + p.z) * 1.7f;
        float squash = 1.0f + 0.12f * std::sin(time_ * 14.0f + phase);
        glm::mat4 model = t.LocalToWorldMatrix() *
                          glm::scale(glm::mat4(1.0f), glm::vec3(1.0f / std::sqrt(squash), squash,
                                                                1.0f / std::sqrt(squash)));
        int mesh = library_.MeshId(WarriorMeshName(static_cast<int>(warrior->WarriorType())));
        frame.AddMesh(mesh, model, OwnerColor(warrior->Owner()));
        frame.shadows.push_back({p + kShadowShift * 0.3f, 0.45f, 0.45f});
    }

    if (auto* line = object.GetComponent<Ways::PathLine>(); line && line->PositionCount() >= 2) {
        glm::vec3 a = line->GetPosition(0), b = line->GetPosition(1);
        if (a != b) {
            ++counts_.ways;
            Engine::LineRibbon ribbon;
            ribbon.points = {a + glm::vec3(0.0f, 0.04f, 0.0f), b + glm::vec3(0.0f, 0.04f, 0.0f)};
            ribbon.color = DisplayColor(line->StartColor());
            ribbon.textureOffset = line->TextureOffset().x;
            ribbon.scrolling = line->IsMoveTextureLine();
            frame.lines.push_back(std::move(ribbon));
        }
    }

    if (auto* obstacle = object.GetComponent<Levels::ObstacleLook>()) {
        ++counts_.obstacles;
        int mesh = library_.MeshId(obstacle->Mesh());
        if (mesh < 0)
            mesh = library_.MeshId(obstacle->IsBig() ? kBigObstacleMesh : kSmallObstacleMesh);
        const Engine::Material* m = library_.FindMaterial(obstacle->Material());
        frame.AddMesh(mesh, t.LocalToWorldMatrix(), m ? m->color : obstacleColor_);
        frame.shadows.push_back(
            {t.Position() + kShadowShift, obstacle->IsBig() ? 1.6f : 1.0f, 0.45f});
    }

    for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), frame);
}

void GameSceneDrawer::AddBursts(Engine::RenderFrame& frame, double now) {
    std::erase_if(bursts_, [now](const Burst& b) { return now - b.born > kBurstLife; });
    for (const Burst& b : bursts_) {
        float age = static_cast<float>((now - b.born) / kBurstLife);
        for (int i = 0; i < 6; ++i) {
            float a = static_cast<float>(i) * 1.047f + b.position.x;
            glm::vec3 dir(std::cos(a), 0.8f, std::sin(a));
            glm::vec4 c = b.color;
            c.w = 1.0f - age;
            frame.particles.push_back({b.position + dir * (age * 1.2f), 0.18f * (1.0f - age), c});
        }
    }
}

}  // namespace Game::Art
