#include "game/art/draw/BuildingDrawers.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "game/art/DrawContext.h"
#include "game/art/GameMeshes.h"
#include "game/art/Palette.h"
#include "game/art/draw/DrawHelpers.h"
#include "game/houses/Building.h"
#include "game/houses/House.h"
#include "game/houses/HouseArt.h"
#include "game/houses/Resource.h"
#include "game/houses/RocketTowerArt.h"
#include "game/levels/AuthoredComponents.h"
#include "game/player/PlayerController.h"

namespace Game::Art {

void BuildingDrawer::Walked(const std::vector<Engine::Component*>& components) {
    // Effects seen on buildings that are gone are forgotten.
    std::unordered_map<const Houses::Building*, Seen> kept;
    for (Engine::Component* c : components)
        if (auto it = seen_.find(static_cast<Houses::Building*>(c)); it != seen_.end())
            kept.insert(*it);
    seen_ = std::move(kept);
}

void BuildingDrawer::Draw(Engine::Component& component, DrawContext& context) {
    auto& building = static_cast<Houses::Building&>(component);
    if (!building.GetGameObject().ActiveInHierarchy()) return;
    const Engine::RenderLibrary& library = context.library;
    Engine::RenderFrame& frame = context.frame;
    ++context.counts.buildings;
    const Engine::Transform& t = building.GetTransform();
    auto* art = building.GetComponent<Houses::HouseArt>();
    int mesh = art ? library.MeshId(art->ShownMesh()) : -1;
    if (mesh < 0) mesh = library.MeshId(MeshForKind(building.BuildingType()));
    const IOwner* owner = building.OwnerPtr();
    glm::vec4 color =
        art && !art->material.empty() ? OwnerColorForMaterial(art->material) : OwnerColor(owner);
    const auto* rocketArt = art ? nullptr : building.GetComponent<Houses::RocketTowerArt>();
    if (rocketArt && !rocketArt->material.empty())
        color = OwnerColorForMaterial(rocketArt->material);
    if (!rocketArt || !DrawRocketTower(*rocketArt, color, context))
        frame.AddMesh(mesh, t.LocalToWorldMatrix(), color);
    DrawExtras(building, context);
    const glm::vec3 p = t.Position();
    frame.shadows.push_back({p + kShadowShift, 2.2f, 0.45f});

    const double now = context.now;
    const int stagePlays = art ? art->StageParticlePlays() : 0;
    auto [it, fresh] =
        seen_.try_emplace(&building, Seen{stagePlays, building.DebrisPlayCount(), owner});
    Seen& seen = it->second;
    if (!fresh) {
        if (stagePlays > seen.stagePlays)
            context.bursts.push_back(
                {p + glm::vec3(0, 0.4f, 0), OwnerColor(owner), now, BurstKind::Stage});
        if (building.DebrisPlayCount() > seen.debrisPlays)
            context.bursts.push_back({p + glm::vec3(0, 0.8f, 0),
                                      glm::vec4(0.75f, 0.7f, 0.62f, 1.0f), now, BurstKind::Debris});
        if (owner != seen.owner && owner)
            context.bursts.push_back(
                {p + glm::vec3(0, 0.3f, 0), OwnerColor(owner), now, BurstKind::Capture});
        seen = {stagePlays, building.DebrisPlayCount(), owner};
    }
    if (art)
        for (const auto& hit : art->TakeHitEffectRequests())
            context.bursts.push_back({hit.position, DisplayColor(hit.color), now, BurstKind::Hit});
}

bool BuildingDrawer::DrawRocketTower(const Houses::RocketTowerArt& art, const glm::vec4& color,
                                     DrawContext& context) {
    bool drawn = false;
    for (const auto& part : art.objectsMeshFilter) {
        const Engine::GameObject* node = part.node.Get();
        const int mesh = context.library.MeshId(part.mesh);
        if (!node || mesh < 0 || !node->ActiveInHierarchy()) continue;
        context.frame.AddMesh(mesh, node->GetTransform().LocalToWorldMatrix(), color);
        drawn = true;
    }
    return drawn;
}

void HouseDrawer::DrawExtras(Houses::Building& building, DrawContext& context) {
    auto& house = static_cast<Houses::House&>(building);
    const Engine::GameObject* boost = house.spedUpParticle.Get();
    if (!boost || !boost->ActiveInHierarchy()) return;
    const glm::vec3 position = house.GetTransform().Position();
    const float time = context.time;
    for (int i = 0; i < 5; ++i) {
        float a = time * 3.0f + static_cast<float>(i) * 1.2566f;
        float rise = std::fmod(time * 0.8f + static_cast<float>(i) * 0.2f, 1.0f);
        glm::vec3 p =
            position + glm::vec3(std::cos(a) * 1.3f, 0.6f + rise * 2.0f, std::sin(a) * 1.3f);
        context.frame.particles.push_back({p, 0.16f, glm::vec4(1.0f, 0.85f, 0.25f, 1.0f - rise)});
    }
}

void ResourceDrawer::DrawExtras(Houses::Building& building, DrawContext& context) {
    auto& pile = static_cast<Houses::Resource&>(building);
    const int piece = context.library.MeshId(kGoldPieceMesh);
    for (const auto& ref : pile.AllGoldPieces())
        if (const Engine::GameObject* g = ref.Get(); g && g->ActiveInHierarchy())
            context.frame.AddMesh(piece, g->GetTransform().LocalToWorldMatrix(), glm::vec4(1.0f));
}

void AuthoredBuildingDrawer::DrawKind(Levels::AuthoredBuilding& authored, DrawContext& context) {
    const Engine::GameObject& o = authored.GetGameObject();
    if (!o.ActiveInHierarchy() || o.GetComponent<Houses::Building>()) return;
    ++context.counts.buildings;
    auto* owner = authored.initialOwner
                      ? authored.initialOwner.Get()->GetComponent<Player::PlayerController>()
                      : nullptr;
    const Engine::Transform& t = o.GetTransform();
    context.frame.AddMesh(context.library.MeshId(MeshForKind(authored.BuildingType())),
                          t.LocalToWorldMatrix(), OwnerColor(owner));
    context.frame.shadows.push_back({t.Position() + kShadowShift, 2.0f, 0.45f});
}

}  // namespace Game::Art
