/*
 * Puts buildings into the render frame: mesh, extras, shadow and emblem, plus bursts for what
 * changed since they were last drawn. The shared drawer runs the sequence and calls a hook that
 * houses and gold piles override to add to it and to decide on the shadow. Bursts come from
 * comparing a building's effect counters and owner with remembered values, which are pruned after
 * a scene walk. Map-placed buildings that have no working building component take a simpler path
 * with neither memory nor emblem.
 */
#include "game/art/draw/BuildingDrawers.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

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

// Copies the entries of buildings still in the scene into a new map and drops the rest, so the
// pointer keys do not outlive the walk that last found them.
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
    // Leaving here keeps the remembered counters as they were, so a change made while the building
    // was hidden can still burst when it is shown again.
    if (!building.GetGameObject().ActiveInHierarchy()) return;
    const Engine::RenderLibrary& library = context.library;
    Engine::RenderFrame& frame = context.frame;
    ++context.counts.buildings;
    const Engine::Transform& t = building.GetTransform();
    auto* art = building.GetComponent<Houses::HouseArt>();
    int mesh = art ? library.MeshId(art->ShownMesh()) : -1;
    // Covers both a building without house art and art whose shown mesh the library does not know.
    if (mesh < 0) mesh = library.MeshId(MeshForKind(building.BuildingType()));
    const IOwner* owner = building.OwnerPtr();
    // A material named by the art wins over the owner's colour. The bursts further down use the
    // owner's colour regardless.
    glm::vec4 color =
        art && !art->material.empty() ? OwnerColorForMaterial(art->material) : OwnerColor(owner);
    const auto* rocketArt = art ? nullptr : building.GetComponent<Houses::RocketTowerArt>();
    if (rocketArt && !rocketArt->material.empty())
        color = OwnerColorForMaterial(rocketArt->material);
    // A rocket tower is drawn part by part; if no part could be drawn, the whole mesh for its kind
    // stands in.
    if (!rocketArt || !DrawRocketTower(*rocketArt, color, context))
        frame.AddMesh(mesh, t.LocalToWorldMatrix(), color);
    // Must come after the mesh is added and before anything else of the same mesh: a spent gold
    // pile alters the last instance in that mesh's batch.
    const bool shadow = DrawExtras(building, mesh, context);
    const glm::vec3 p = t.Position();
    if (shadow) frame.shadows.push_back({p + kShadowShift, 1.45f, 0.24f});
    DrawEmblem(building, art, color, context);

    const double now = context.now;
    const int stagePlays = art ? art->StageParticlePlays() : 0;
    // The first sight only records the present values, so a building that already has plays behind
    // it does not burst on appearing.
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
        // Losing an owner to nobody gives no capture burst; the new state is still remembered.
        if (owner != seen.owner && owner)
            context.bursts.push_back(
                {p + glm::vec3(0, 0.3f, 0), OwnerColor(owner), now, BurstKind::Capture});
        seen = {stagePlays, building.DebrisPlayCount(), owner};
    }
    // Hits from frames that were not drawn are over: shown now they would carry an owner's
    // colour the house may no longer have.
    if (art)
        for (const auto& hit : art->TakeHitEffectRequests())
            if (context.time - hit.gameTime <= BurstLife(BurstKind::Hit))
                context.bursts.push_back(
                    {hit.position, DisplayColor(hit.color), now, BurstKind::Hit});
}

void BuildingDrawer::DrawEmblem(const Houses::Building& building, const Houses::HouseArt* art,
                                const glm::vec4& color, DrawContext& context) {
    // The emblem follows the colour actually drawn, so a material override changes the flag too.
    const Emblem emblem = EmblemFor(color);
    if (emblem == Emblem::None) return;
    // At the house's front left corner, which moves out as the house grows a stage.
    float x = -0.9f;
    if (building.BuildingType() == Enums::BuildingsType::House) {
        const int stage = art ? std::clamp(art->CurrentLevelIndex() + 1, 1, 3) : 1;
        // Stage 1 puts the flag at -1.15, stage 2 at -1.3 and stage 3 at -1.45.
        x = -(0.6f * (1.25f + 0.25f * static_cast<float>(stage)) + 0.25f);
    }
    const int mesh = context.library.MeshId(EmblemFlagMeshName(emblem));
    // Scaling is applied before the shift, so the flag grows 1.3 times without its offset growing
    // as well.
    context.frame.AddMesh(
        mesh,
        building.GetTransform().LocalToWorldMatrix() *
            glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(x, 0.0f, -0.3f)), glm::vec3(1.3f)),
        color);
}

bool BuildingDrawer::DrawRocketTower(const Houses::RocketTowerArt& art, const glm::vec4& color,
                                     DrawContext& context) {
    bool drawn = false;
    // Each part uses its own node's world matrix, so parts can turn apart from the tower. One
    // drawn part is enough to return true and keep the whole mesh away.
    for (const auto& part : art.objectsMeshFilter) {
        const Engine::GameObject* node = part.node.Get();
        const int mesh = context.library.MeshId(part.mesh);
        if (!node || mesh < 0 || !node->ActiveInHierarchy()) continue;
        context.frame.AddMesh(mesh, node->GetTransform().LocalToWorldMatrix(), color);
        drawn = true;
    }
    return drawn;
}

bool HouseDrawer::DrawExtras(Houses::Building& building, int /*mesh*/, DrawContext& context) {
    auto& house = static_cast<Houses::House&>(building);
    const Engine::GameObject* boost = house.spedUpParticle.Get();
    if (!boost || !boost->ActiveInHierarchy()) return true;
    const glm::vec3 position = house.GetTransform().Position();
    const float time = context.time;
    // Five sparks a fifth of a turn apart, each climbing in 1.25 seconds. At time 1 the first has
    // rise 0.8: height 2.2, alpha 0.2. Alpha nears zero at the top, which hides the jump back
    // down.
    for (int i = 0; i < 5; ++i) {
        float a = time * 3.0f + static_cast<float>(i) * 1.2566f;
        float rise = std::fmod(time * 0.8f + static_cast<float>(i) * 0.2f, 1.0f);
        glm::vec3 p =
            position + glm::vec3(std::cos(a) * 1.3f, 0.6f + rise * 2.0f, std::sin(a) * 1.3f);
        context.frame.particles.push_back({p, 0.16f, glm::vec4(1.0f, 0.85f, 0.25f, 1.0f - rise)});
    }
    return true;
}

bool ResourceDrawer::DrawExtras(Houses::Building& building, int mesh, DrawContext& context) {
    auto& pile = static_cast<Houses::Resource&>(building);
    const int piece = context.library.MeshId(kGoldPieceMesh);
    bool spent = true;
    for (const auto& ref : pile.AllGoldPieces())
        if (const Engine::GameObject* g = ref.Get(); g && g->ActiveInHierarchy()) {
            context.frame.AddMesh(piece, g->GetTransform().LocalToWorldMatrix(), glm::vec4(1.0f));
            spent = false;
        }
    // Spent: the empty pallet sinks flat into the grass, no shadow, nothing left to take.
    if (spent)
        for (auto& b : context.frame.batches)
            if (b.meshId == mesh && !b.instances.empty()) {
                // The last instance is this pile, just added by the shared Draw. Multiplying on
                // the right squashes it along its own height to 0.3.
                b.instances.back().model *= glm::scale(glm::mat4(1.0f), {1.0f, 0.3f, 1.0f});
                b.instances.back().color = glm::vec4(0.5f, 0.45f, 0.38f, 1.0f);
            }
    return !spent;
}

void AuthoredBuildingDrawer::DrawKind(Levels::AuthoredBuilding& authored, DrawContext& context) {
    const Engine::GameObject& o = authored.GetGameObject();
    // An object that also has a Building is left to the building drawers; otherwise it would be
    // drawn and counted twice.
    if (!o.ActiveInHierarchy() || o.GetComponent<Houses::Building>()) return;
    ++context.counts.buildings;
    // Without an initial owner a null goes to OwnerColor, which answers with grey.
    auto* owner = authored.initialOwner
                      ? authored.initialOwner.Get()->GetComponent<Player::PlayerController>()
                      : nullptr;
    const Engine::Transform& t = o.GetTransform();
    context.frame.AddMesh(context.library.MeshId(MeshForKind(authored.BuildingType())),
                          t.LocalToWorldMatrix(), OwnerColor(owner));
    context.frame.shadows.push_back({t.Position() + kShadowShift, 1.4f, 0.24f});
}

}  // namespace Game::Art
