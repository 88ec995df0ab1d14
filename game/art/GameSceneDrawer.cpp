/*
 * Turns the live world into one render frame: meshes, blob shadows, ribbons, particles and UI
 * texts. Build first refreshes the cached lists of drawables through Walk and Collect if objects
 * were created since the last walk, then settles the environment's colours, and then goes through
 * the lists kind by kind, handing the larger kinds to the Draw methods. DrawBuilding also compares
 * each building with what was noted for it last time and queues short bursts, which AddBursts ages
 * and emits near the end of the same Build. The clock value, the obstacle colour and the counts
 * are members that Build sets before the helpers read or add to them, so the helpers rely on being
 * called from it.
 */
#include "game/art/GameSceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/art/GameMeshes.h"
#include "game/art/Palette.h"
#include "game/houses/Building.h"
#include "game/houses/DestroyedWallItem.h"
#include "game/houses/House.h"
#include "game/houses/HouseArt.h"
#include "game/houses/MineItem.h"
#include "game/houses/Resource.h"
#include "game/houses/RocketTowerArt.h"
#include "game/levels/AuthoredComponents.h"
#include "game/levels/LevelView.h"
#include "game/player/HumanPlayerController.h"
#include "game/player/PlayerController.h"
#include "game/warriors/CollisionCheckerInSphere.h"
#include "game/warriors/WarriorBase.h"
#include "game/ways/PathLine.h"
#include "game/ways/WayPath.h"

namespace Game::Art {
namespace {

// Contact shadows: small and light, a touch down-light of what casts them, so they ground a
// thing without muddying the colours around it.
constexpr glm::vec3 kShadowShift{-0.15f, 0.0f, 0.1f};
// Keeps ribbons clear of the field plate, which Build lays at a height of 0.005; at equal heights
// the two surfaces would flicker through each other.
constexpr glm::vec3 kLift{0.0f, 0.04f, 0.0f};

// Lifetime of a burst in seconds, by the numeric value of BurstKind. It takes an int because that
// enum is private to the class and cannot be named here, so reordering the enum would silently
// hand each kind another's lifetime.
double LifeOf(int kind) {
    switch (kind) {
        case 1:  // stage
            return 0.8;
        case 2:  // capture
            return 1.0;
        case 3:  // debris
            return 0.7;
        // Kind 0, a hit, lands here. DrawBuilding also uses this value as the age beyond which a
        // queued hit is dropped.
        default:
            return 0.45;
    }
}

// A null owner means a neutral building and gives grey, so callers can pass the result of a failed
// component lookup straight in.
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
    // Houses break out to this line, and so would a value outside the enum, so the caller gets a
    // mesh name whatever it passes.
    return kHouseFallbackMesh;
}

// Drops what went away since the walk and yields the rest.
template <class T, class F>
void ForEachLive(std::vector<Engine::Ref<T>>& refs, F&& f) {
    // Purging first is what makes the unchecked dereference in the loop valid. The callback must
    // therefore not destroy objects of this list or add to it while the loop runs.
    std::erase_if(refs, [](const Engine::Ref<T>& r) { return !r; });
    for (const Engine::Ref<T>& r : refs) f(*r.Get());
}

// A small deterministic hash, so props stand where they stood last frame.
float Hash01(uint32_t x) {
    // Multiply and xor-shift mixing spreads neighbouring seeds far apart. Zero maps to zero, but
    // the seeds DrawProps passes start at 7.
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    // The low 24 bits fit a float exactly. Both ends are reachable, so the result can be exactly
    // 1.0 and callers that turn it into an index must guard against that.
    return static_cast<float>(x & 0xffffff) / static_cast<float>(0xffffff);
}

}  // namespace

GameSceneDrawer::GameSceneDrawer(Engine::World& world, const Engine::RenderLibrary& library)
    : world_(world), library_(library) {
    // The ids are fetched once, here, so the warrior meshes have to be in the library before the
    // drawer is constructed; a mesh registered under one of these names later would not be picked
    // up.
    for (std::size_t t = 0; t < warriorMeshes_.size(); ++t)
        warriorMeshes_[t] = library_.MeshId(WarriorMeshName(static_cast<int>(t)));
}

GameSceneDrawer::~GameSceneDrawer() = default;

// Rebuilds all the lists from scratch, then prunes the per-building memory to the buildings just
// found, and records the creation count that Build compares against.
void GameSceneDrawer::Walk() {
    drawables_ = {};
    ++walks_;
    for (Engine::Scene* scene : world_.LoadedScenes()) {
        if (scene->IsDormant()) continue;
        for (Engine::GameObject* root : scene->RootObjects()) Collect(*root);
    }
    // Effects seen on buildings that are gone are forgotten.
    std::unordered_map<const Houses::Building*, Seen> kept;
    // Only entries whose building is in the fresh list are carried over, with their counters
    // intact, so a walk caused by some unrelated new object does not replay or lose effects.
    for (const auto& b : drawables_.buildings)
        if (auto it = seen_.find(b.Get()); it != seen_.end()) kept.insert(*it);
    seen_ = std::move(kept);
    // Destruction does not move this count and needs no walk, because the refs of dead objects
    // turn empty and ForEachLive drops them.
    walkedAt_ = Engine::Object::CreatedCount();
}

// Sorts the components of one object into the lists, then descends into its children, so a whole
// hierarchy is covered from its root. Since inactive objects are listed too, whoever reads a list
// has to test for activity itself.
void GameSceneDrawer::Collect(Engine::GameObject& object) {
    // Inactive objects are kept: pooled warriors wait inactive and come back without a walk.
    for (const auto& c : object.Components()) {
        Engine::Component* component = c.get();
        // The first matching cast wins, so a component enters one list at most. If a class ever
        // derives from another one tested here, the derived type must be tested first.
        if (auto* b = dynamic_cast<Houses::Building*>(component))
            drawables_.buildings.emplace_back(b);
        else if (auto* a = dynamic_cast<Levels::AuthoredBuilding*>(component))
            drawables_.authored.emplace_back(a);
        else if (auto* w = dynamic_cast<Warriors::WarriorBase*>(component))
            drawables_.warriors.emplace_back(w);
        else if (auto* l = dynamic_cast<Ways::PathLine*>(component))
            drawables_.lines.emplace_back(l);
        else if (auto* p = dynamic_cast<Ways::WayPath*>(component))
            drawables_.paths.emplace_back(p);
        else if (auto* o = dynamic_cast<Levels::ObstacleLook*>(component))
            drawables_.obstacles.emplace_back(o);
        else if (auto* m = dynamic_cast<Levels::AuthoredMine*>(component))
            drawables_.mines.emplace_back(m);
        else if (auto* wall = dynamic_cast<Levels::AuthoredWall*>(component))
            drawables_.walls.emplace_back(wall);
        else if (auto* h = dynamic_cast<Levels::AuthoredSheepHerd*>(component))
            drawables_.herds.emplace_back(h);
        else if (auto* e = dynamic_cast<Levels::AuthoredEnvironment*>(component))
            drawables_.environments.emplace_back(e);
        else if (auto* r = dynamic_cast<Engine::MeshRenderer*>(component))
            drawables_.renderers.emplace_back(r);
        else if (auto* e = dynamic_cast<Engine::ParticleSystem*>(component))
            drawables_.effects.emplace_back(e);
        else if (auto* trail = dynamic_cast<Engine::TrailRenderer*>(component))
            drawables_.trails.emplace_back(trail);
        else if (auto* human = dynamic_cast<Player::HumanPlayerController*>(component))
            drawables_.humans.emplace_back(human);
        else if (auto* map = dynamic_cast<Levels::LevelView*>(component))
            drawables_.maps.emplace_back(map);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i));
}

// The order matters in several places: the environment comes before props and obstacles, which use
// its colour; buildings come before AddBursts, which shows what they queue; and the canvases come
// last so that they lie over the scene.
void GameSceneDrawer::Build(Engine::RenderFrame& frame) {
    counts_ = {};
    // The stored count starts at the largest 64-bit value, so the first Build walks.
    if (walkedAt_ != Engine::Object::CreatedCount()) Walk();
    time_ = static_cast<float>(world_.GetTime().GameTime());
    // Two clocks are in use. Looping animation, ribbons and the staleness of hits follow game
    // time, while bursts are born and aged in real time; mixing them would give meaningless ages.
    const double now = world_.GetTime().RealTime();
    if (Engine::Camera* camera = Engine::Camera::Main(world_))
        Engine::SetFrameCamera(frame, *camera);

    // The environment sets the ground; a map without one gets the meadow.
    EnvironmentLook look = LookFor("", "");
    const Levels::AuthoredEnvironment* environment = nullptr;
    // If several active environments name a ground, the last one in the list wins. The plain
    // pointer kept here is used only until DrawProps returns within this Build.
    ForEachLive(drawables_.environments, [&](Levels::AuthoredEnvironment& env) {
        if (!env.GetGameObject().ActiveInHierarchy() || env.ground.empty()) return;
        look = LookFor(env.ground, env.palette);
        environment = &env;
    });
    frame.clearColor = glm::vec4(look.ground, 1.0f);
    obstacleColor_ = glm::vec4(look.obstacle, 1.0f);
    int ground = library_.MeshId(kGroundMesh);
    frame.AddMesh(ground, glm::scale(glm::mat4(1.0f), glm::vec3(400.0f, 1.0f, 400.0f)),
                  glm::vec4(look.ground, 1.0f));
    // The field: the map's play area and a unit round it.
    glm::vec2 field(22.0f, 37.0f);
    // Two units on the whole size make one unit on each side: a map of 20 by 35 gives the same 22
    // by 37 as the default used without a map.
    ForEachLive(drawables_.maps, [&](Levels::LevelView& map) {
        if (map.GetGameObject().ActiveInHierarchy()) field = map.size + glm::vec2(2.0f);
    });
    // The same ground mesh again, scaled to the field and raised by 0.005 so that it does not
    // fight with the large ground for the same depth.
    frame.AddMesh(ground,
                  glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.005f, 0.0f)),
                             glm::vec3(field.x, 1.0f, field.y)),
                  glm::vec4(look.field, 1.0f));
    // DrawProps wants half sizes, since it places things outwards from a field centred on the
    // origin: 22 by 37 becomes 11 by 18.5.
    DrawProps(environment, field * 0.5f, frame);

    ForEachLive(drawables_.buildings, [&](Houses::Building& b) {
        if (b.GetGameObject().ActiveInHierarchy()) DrawBuilding(b, frame, now);
    });
    ForEachLive(drawables_.authored, [&](Levels::AuthoredBuilding& authored) {
        // Kinds whose behaviour is not built yet still show where the map puts them.
        const Engine::GameObject& o = authored.GetGameObject();
        // An object that also carries a Building was already drawn by the loop above; without this
        // test it would appear and be counted twice.
        if (!o.ActiveInHierarchy() || o.GetComponent<Houses::Building>()) return;
        ++counts_.buildings;
        auto* owner = authored.initialOwner
                          ? authored.initialOwner.Get()->GetComponent<Player::PlayerController>()
                          : nullptr;
        const Engine::Transform& t = o.GetTransform();
        frame.AddMesh(library_.MeshId(MeshForKind(authored.BuildingType())), t.LocalToWorldMatrix(),
                      OwnerColor(owner));
        frame.shadows.push_back({t.Position() + kShadowShift, 1.4f, 0.24f});
    });
    ForEachLive(drawables_.warriors, [&](Warriors::WarriorBase& w) {
        if (w.GetGameObject().ActiveInHierarchy() && w.Owner()) DrawWarrior(w, frame);
    });
    ForEachLive(drawables_.lines, [&](Ways::PathLine& line) {
        // Only the first two positions are used, so a way is drawn as one straight segment.
        if (!line.GetGameObject().ActiveInHierarchy() || line.PositionCount() < 2) return;
        glm::vec3 a = line.GetPosition(0), b = line.GetPosition(1);
        // Coinciding ends give a ribbon no direction to run in, so such a line is neither drawn
        // nor counted.
        if (a == b) return;
        ++counts_.ways;
        Engine::LineRibbon ribbon;
        ribbon.points = {a + kLift, b + kLift};
        ribbon.color = WayColor(DisplayColor(line.StartColor()));
        ribbon.textureOffset = line.TextureOffset().x;
        ribbon.scrolling = line.IsMoveTextureLine();
        frame.lines.push_back(std::move(ribbon));
    });
    const double gameTime = world_.GetTime().GameTime();
    ForEachLive(drawables_.trails, [&](Engine::TrailRenderer& trail) {
        if (!trail.GetGameObject().ActiveInHierarchy() || !trail.Enabled()) return;
        Engine::LineRibbon ribbon;
        // The trail fills the ribbon itself and returns false when it has none to show.
        if (!trail.Ribbon(ribbon, gameTime)) return;
        // Lifted like the ways: the eraser runs on the ground, under the field's surface.
        for (glm::vec3& p : ribbon.points) p += kLift;
        frame.lines.push_back(std::move(ribbon));
    });
    ForEachLive(drawables_.humans, [&](Player::HumanPlayerController& human) {
        if (human.GetGameObject().ActiveInHierarchy()) gestures_.Draw(human, frame, now, gameTime);
    });
    ForEachLive(drawables_.paths, [&](Ways::WayPath& path) {
        if (path.GetGameObject().ActiveInHierarchy() && path.IsExist()) DrawPath(path, frame);
    });
    ForEachLive(drawables_.obstacles, [&](Levels::ObstacleLook& obstacle) {
        if (!obstacle.GetGameObject().ActiveInHierarchy()) return;
        ++counts_.obstacles;
        const Engine::Transform& t = obstacle.GetTransform();
        int mesh = library_.MeshId(obstacle.Mesh());
        // A negative id means the library does not know the name. An obstacle then falls back to a
        // generic mesh of its size, so it stays visible on the map.
        if (mesh < 0)
            mesh = library_.MeshId(obstacle.IsBig() ? kBigObstacleMesh : kSmallObstacleMesh);
        const Engine::Material* m = library_.FindMaterial(obstacle.Material());
        // An obstacle whose material is not found takes the environment's obstacle colour, set
        // earlier in this Build.
        frame.AddMesh(mesh, t.LocalToWorldMatrix(), m ? m->color : obstacleColor_);
        frame.shadows.push_back(
            {t.Position() + kShadowShift, obstacle.IsBig() ? 1.2f : 0.75f, 0.22f});
    });
    DrawItems(frame);
    DrawEffects(frame);
    ForEachLive(drawables_.renderers, [&](Engine::MeshRenderer& r) {
        if (!r.IsActiveAndEnabled()) return;
        int id = library_.MeshId(r.mesh);
        if (id < 0) return;
        const Engine::Material* m = library_.FindMaterial(r.material);
        const Engine::Transform& t = r.GetTransform();
        frame.AddMesh(id, t.LocalToWorldMatrix(), m ? m->color : r.color);
        // A radius of zero means no shadow. The radius grows with the x scale alone, as the blob
        // is round.
        if (r.shadowRadius > 0.0f)
            frame.shadows.push_back({t.Position(), r.shadowRadius * t.LossyScale().x});
    });
    // A burst queued by DrawBuilding in this same Build is emitted here at age zero, so its effect
    // starts without a frame's delay.
    AddBursts(frame, now);

    // The screen-space UI last, over the scene: the building overlays and any screen.
    const std::size_t textsBefore = frame.uiTexts.size();
    Engine::Canvas::EmitAll(world_, frame);
    counts_.labels = static_cast<int>(frame.uiTexts.size() - textsBefore);
}

// Settles mesh and colour through a chain of fallbacks, adds the building with its shadow and
// emblem, then compares its counters with the remembered ones to find out which effects to start.
void GameSceneDrawer::DrawBuilding(Houses::Building& building, Engine::RenderFrame& frame,
                                   double now) {
    ++counts_.buildings;
    const Engine::Transform& t = building.GetTransform();
    auto* art = building.GetComponent<Houses::HouseArt>();
    int mesh = art ? library_.MeshId(art->ShownMesh()) : -1;
    if (mesh < 0) mesh = library_.MeshId(MeshForKind(building.BuildingType()));
    const Player::PlayerController* owner = building.OwnerPtr();
    // A material named by the art overrides the owner's own colour, and the rocket tower's art
    // below may do the same. The outcome also decides the emblem, so it must be final before
    // DrawEmblem runs.
    glm::vec4 color =
        art && !art->material.empty() ? OwnerColorForMaterial(art->material) : OwnerColor(owner);
    const auto* rocketArt = art ? nullptr : building.GetComponent<Houses::RocketTowerArt>();
    if (rocketArt && !rocketArt->material.empty())
        color = OwnerColorForMaterial(rocketArt->material);
    // A rocket tower is drawn part by part. If not one part could be drawn, the whole mesh chosen
    // above takes its place, so the tower does not vanish.
    if (!rocketArt || !DrawRocketTower(*rocketArt, color, frame))
        frame.AddMesh(mesh, t.LocalToWorldMatrix(), color);
    // A gold pile shows what is left of its stock; a taken piece shrinks before it goes.
    bool spent = false;
    if (const auto* pile = dynamic_cast<const Houses::Resource*>(&building)) {
        const int piece = library_.MeshId(kGoldPieceMesh);
        // Assumed spent until one active piece is found; a pile whose pieces are all gone,
        // inactive or never existed counts as empty.
        spent = true;
        for (const auto& ref : pile->AllGoldPieces())
            if (const Engine::GameObject* g = ref.Get(); g && g->ActiveInHierarchy()) {
                frame.AddMesh(piece, g->GetTransform().LocalToWorldMatrix(), glm::vec4(1.0f));
                spent = false;
            }
        // Spent: the empty pallet sinks flat into the grass, no shadow, nothing left to take.
        if (spent)
            for (auto& b : frame.batches)
                if (b.meshId == mesh && !b.instances.empty()) {
                    // Multiplying on the right scales in the pallet's own space, so it flattens to
                    // 0.3 of its height about its own origin and does not shift towards the
                    // world's.
                    b.instances.back().model *= glm::scale(glm::mat4(1.0f), {1.0f, 0.3f, 1.0f});
                    b.instances.back().color = glm::vec4(0.5f, 0.45f, 0.38f, 1.0f);
                }
    }
    const glm::vec3 p = t.Position();
    if (!spent) frame.shadows.push_back({p + kShadowShift, 1.45f, 0.24f});
    DrawEmblem(building, art, color, frame);

    // Effects the building's counters and owner tell of since the last frame.
    const int stagePlays = art ? art->StageParticlePlays() : 0;
    // The first sight of a building only stores its present state. A house first seen with 2 stage
    // plays starts no burst; when the count reaches 3 it starts one, and a jump from 2 to 4
    // between frames would still start just one.
    auto [it, fresh] =
        seen_.try_emplace(&building, Seen{stagePlays, building.DebrisPlayCount(), owner});
    Seen& seen = it->second;
    if (!fresh) {
        if (stagePlays > seen.stagePlays)
            bursts_.push_back(
                {p + glm::vec3(0, 0.4f, 0), OwnerColor(owner), now, BurstKind::Stage});
        if (building.DebrisPlayCount() > seen.debrisPlays)
            bursts_.push_back({p + glm::vec3(0, 0.8f, 0), glm::vec4(0.75f, 0.7f, 0.62f, 1.0f), now,
                               BurstKind::Debris});
        // A building that turns neutral shows no ring, as there is no new owner to colour it, but
        // the change is still stored below.
        if (owner != seen.owner && owner)
            bursts_.push_back(
                {p + glm::vec3(0, 0.3f, 0), OwnerColor(owner), now, BurstKind::Capture});
        seen = {stagePlays, building.DebrisPlayCount(), owner};
    }
    // Hits from frames that were not drawn are over: shown now they would carry an owner's
    // colour the house may no longer have.
    if (art)
        for (const auto& hit : art->TakeHitEffectRequests())
            if (time_ - hit.gameTime <= LifeOf(0))
                bursts_.push_back({hit.position, DisplayColor(hit.color), now, BurstKind::Hit});
    if (auto* house = dynamic_cast<Houses::House*>(&building))
        if (Engine::GameObject* boost = house->spedUpParticle.Get();
            boost && boost->ActiveInHierarchy())
            DrawSpeedUp(p, frame);
}

void GameSceneDrawer::DrawEmblem(const Houses::Building& building, const Houses::HouseArt* art,
                                  const glm::vec4& color, Engine::RenderFrame& frame) {
    // The emblem is looked up from the resolved colour and not from the owner, so a colour set by
    // a material brings its matching flag along.
    const Emblem emblem = EmblemFor(color);
    if (emblem == Emblem::None) return;
    // At the house's front left corner, which moves out as the house grows a stage.
    float x = -0.9f;
    if (building.BuildingType() == Enums::BuildingsType::House) {
        // The level index counts from 0 and the stage from 1. Clamping keeps the flag in a
        // sensible place for indices outside the three stages, and a house without art is treated
        // as stage 1.
        const int stage = art ? std::clamp(art->CurrentLevelIndex() + 1, 1, 3) : 1;
        // This gives -1.15 at stage 1, where 0.6 * 1.5 + 0.25 = 1.15, then -1.3 at stage 2 and
        // -1.45 at stage 3.
        x = -(0.6f * (1.25f + 0.25f * static_cast<float>(stage)) + 0.25f);
    }
    const int mesh = library_.MeshId(EmblemFlagMeshName(emblem));
    frame.AddMesh(mesh,
                  building.GetTransform().LocalToWorldMatrix() *
                      glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(x, 0.0f, -0.3f)),
                                 glm::vec3(1.3f)),
                  color);
}

// Each part uses its own node's world matrix, so parts can turn independently. Parts with a
// missing node, an unknown mesh or an inactive node are skipped, and the result tells DrawBuilding
// whether anything at all was drawn.
bool GameSceneDrawer::DrawRocketTower(const Houses::RocketTowerArt& art, const glm::vec4& color,
                                      Engine::RenderFrame& frame) {
    bool drawn = false;
    for (const auto& part : art.objectsMeshFilter) {
        const Engine::GameObject* node = part.node.Get();
        const int mesh = library_.MeshId(part.mesh);
        if (!node || mesh < 0 || !node->ActiveInHierarchy()) continue;
        frame.AddMesh(mesh, node->GetTransform().LocalToWorldMatrix(), color);
        drawn = true;
    }
    return drawn;
}

// Draws three independent things: the ground line, the target ring and the rockets in flight. Any
// of them may be absent, so a path with too few points can still show its ring or its rockets.
void GameSceneDrawer::DrawPath(Ways::WayPath& path, Engine::RenderFrame& frame) {
    const glm::vec4 color = DisplayColor(path.color);
    if (path.LinePoints().size() >= 2) {
        ++counts_.rocketPaths;
        Engine::LineRibbon ribbon;
        ribbon.points.reserve(path.LinePoints().size());
        // The arc is drawn on the ground under its flight, like a shadow of it.
        for (const glm::vec3& p : path.LinePoints()) ribbon.points.push_back({p.x, 0.05f, p.z});
        ribbon.color = color;
        ribbon.width = 0.22f;
        // The offset follows game time, so the pattern slides along the line by two texture units
        // a second.
        ribbon.textureOffset = -time_ * 2.0f;
        frame.lines.push_back(std::move(ribbon));
    }
    if (path.EndWayCircleShown()) {
        // A ring on the ground as wide as the blast: what the rockets will hit.
        const Warriors::CollisionCheckerInSphere* blast = path.destroyObjectsCollider.Get();
        // With no collider to ask, the ring gets a radius of 1.
        const float r = blast ? blast->sphereRadius : 1.0f;
        const glm::vec3 c = path.EndWayCircle();
        for (int i = 0; i < 16; ++i) {
            // 0.3927 is a sixteenth of a full turn, so 16 dots close the circle; the time term
            // turns the ring by 0.8 radians a second.
            const float a = static_cast<float>(i) * 0.3927f + time_ * 0.8f;
            frame.particles.push_back(
                {glm::vec3(c.x + std::cos(a) * r, 0.08f, c.z + std::sin(a) * r), 0.12f,
                 glm::vec4(glm::vec3(color), 0.8f)});
        }
    }
    const int rocketMesh = library_.MeshId(kRocketMesh);
    for (const auto& ref : path.rocket) {
        const Engine::GameObject* r = ref.Get();
        if (!r || !r->ActiveInHierarchy()) continue;
        ++counts_.rockets;
        const Engine::Transform& t = r->GetTransform();
        frame.AddMesh(rocketMesh, t.LocalToWorldMatrix(), color);
        // The shadow is put at height zero under the rocket, not at the rocket's own height, so it
        // stays on the ground during the flight.
        frame.shadows.push_back({glm::vec3(t.Position().x, 0.0f, t.Position().z), 0.3f, 0.3f});
    }
}

// Particles are not simulated: each position is computed from the system's progress alone, so
// nothing has to be kept between frames.
void GameSceneDrawer::DrawEffects(Engine::RenderFrame& frame) {
    ForEachLive(drawables_.effects, [&](Engine::ParticleSystem& effect) {
        if (!effect.IsPlaying() || !effect.GetGameObject().ActiveInHierarchy()) return;
        ++counts_.effects;
        // A burst thrown out from the effect's place, shrinking and fading as it plays.
        const float age = effect.Progress();
        const glm::vec3 origin = effect.GetTransform().Position();
        // Distance is speed times elapsed time. With a speed of 4, a duration of 0.5 and progress
        // of 0.5 the particles are 1 unit out along the ground. The minimum duration lets a burst
        // with a duration of zero still spread.
        const float reach = age * effect.startSpeed * std::max(effect.duration, 0.05f);
        glm::vec4 c = effect.startColor;
        c.w *= 1.0f - age;
        // The upper bound caps the cost of one effect. A count of zero or less skips the loop, so
        // the division by count below is not reached with zero.
        const int count = std::clamp(effect.burstCount, 0, 64);
        for (int i = 0; i < count; ++i) {
            // Adding the origin's x turns the pattern, so effects at different x positions do not
            // look identical.
            const float a = static_cast<float>(i) * 6.2832f / static_cast<float>(count) + origin.x;
            // Three slopes in turn, 0.35, 0.65 and 0.95, give the burst some depth instead of a
            // single cone.
            const float rise = 0.35f + 0.3f * static_cast<float>(i % 3);
            const glm::vec3 dir(std::cos(a), rise, std::sin(a));
            frame.particles.push_back(
                {origin + dir * reach, effect.startSize * (1.0f - 0.6f * age), c});
        }
    });
}

void GameSceneDrawer::DrawWarrior(Warriors::WarriorBase& warrior, Engine::RenderFrame& frame) {
    ++counts_.warriors;
    const Engine::Transform& t = warrior.GetTransform();
    // A jelly bob, out of phase between neighbours so a column does not pulse as one.
    glm::vec3 p = t.Position();
    float phase = (p.x + p.z) * 1.7f;
    // The height swings between 0.88 and 1.12 of normal. Both sides are divided by the root of
    // that factor, so the volume stays the same: at 1.12 each side is about 0.945, and 1.12 *
    // 0.945 * 0.945 is about 1.
    float squash = 1.0f + 0.12f * std::sin(time_ * 14.0f + phase);
    glm::mat4 model = t.LocalToWorldMatrix() *
                      glm::scale(glm::mat4(1.0f), glm::vec3(1.0f / std::sqrt(squash), squash,
                                                            1.0f / std::sqrt(squash)));
    const auto type = static_cast<std::size_t>(warrior.WarriorType());
    // A type beyond the table uses the first warrior's mesh instead of reading past the array.
    frame.AddMesh(type < warriorMeshes_.size() ? warriorMeshes_[type] : warriorMeshes_[0], model,
                  OwnerColor(warrior.Owner()));
    frame.shadows.push_back({p + kShadowShift * 0.3f, 0.32f, 0.22f});
}

// Draws mines, walls and sheep as the level data place them. Mines and walls that have their
// playing component are left out here, which avoids drawing them a second time.
void GameSceneDrawer::DrawItems(Engine::RenderFrame& frame) {
    const int mine = library_.MeshId(kMineMesh);
    ForEachLive(drawables_.mines, [&](Levels::AuthoredMine& m) {
        // A playing mine shows through its own mesh renderer.
        if (!m.GetGameObject().ActiveInHierarchy() ||
            m.GetGameObject().GetComponent<Houses::MineItem>())
            return;
        ++counts_.items;
        const Engine::Transform& t = m.GetTransform();
        frame.AddMesh(mine, t.LocalToWorldMatrix(), glm::vec4(1.0f));
        frame.shadows.push_back({t.Position(), 0.45f, 0.2f});
    });
    const int element = library_.MeshId(kWallElementMesh);
    ForEachLive(drawables_.walls, [&](Levels::AuthoredWall& w) {
        if (!w.GetGameObject().ActiveInHierarchy() ||
            w.GetGameObject().GetComponent<Houses::DestroyedWallItem>())
            return;
        const Engine::Transform& t = w.GetTransform();
        // One element per hit point, stacked: a wall visibly loses a row with each hit.
        const float step = std::max(w.data.addedPosByOneElement, 0.2f);
        for (int i = 0; i < w.data.hp; ++i) {
            ++counts_.items;
            frame.AddMesh(
                element,
                t.LocalToWorldMatrix() *
                    glm::translate(glm::mat4(1.0f), glm::vec3(0, step * static_cast<float>(i), 0)),
                glm::vec4(1.0f));
        }
        frame.shadows.push_back({t.Position() + kShadowShift, 1.0f, 0.22f});
    });
    const int sheep = library_.MeshId(kSheepMesh);
    ForEachLive(drawables_.herds, [&](Levels::AuthoredSheepHerd& herd) {
        if (!herd.GetGameObject().ActiveInHierarchy()) return;
        // Spots and sheep parameters are matched by index, so the shorter list sets the limit and
        // surplus entries of the other are ignored.
        for (std::size_t i = 0; i < herd.spots.size() && i < herd.data.sheepsParams.size(); ++i) {
            Engine::GameObject* spot = herd.spots[i].Get();
            if (!spot || !herd.data.sheepsParams[i].withSheep) continue;
            ++counts_.items;
            const Engine::Transform& t = spot->GetTransform();
            // Grazing: a slow nod, each sheep in its own time.
            float nod = 0.04f * std::sin(time_ * 2.0f + static_cast<float>(i) * 1.3f);
            frame.AddMesh(sheep,
                          t.LocalToWorldMatrix() *
                              glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, nod, 0.0f)),
                          glm::vec4(1.0f));
            frame.shadows.push_back({t.Position(), 0.35f, 0.2f});
        }
    });
}

// Places 34 props in three groups: 10 along the far edge, 4 on each side near the field and 8 on
// each side further out. Every choice comes from the hash of the prop's index, so no positions
// need storing, and the layout changes only with the field size or the prop list.
void GameSceneDrawer::DrawProps(const Levels::AuthoredEnvironment* env, glm::vec2 half,
                                Engine::RenderFrame& frame) {
    if (!env || env->props.empty()) return;
    // Scattered beyond the playing field's far edge and down its far sides, where the camera
    // sees them and they never hide a building; and further out along both sides, the whole
    // length, for the wide screens that show so much ground there.
    constexpr int kBack = 10, kPerSide = 4, kOutPerSide = 8;
    for (int i = 0; i < kBack + 2 * kPerSide + 2 * kOutPerSide; ++i) {
        // Each prop uses its seed and the four numbers after it. Seeds lie 17 apart, so no two
        // props share a random value.
        const auto seed = static_cast<uint32_t>(i * 17 + 7);
        const std::string& prop =
            env->props[static_cast<std::size_t>(Hash01(seed) *
                                                static_cast<float>(env->props.size())) %
                       env->props.size()];
        int mesh = library_.MeshId(PropMeshName(prop));
        if (mesh < 0) mesh = library_.MeshId(kSmallObstacleMesh);
        float x, z;
        if (i < kBack) {
            // The width is split into 10 equal slots with one random place in each, which avoids
            // both gaps and clumps. For a half width of 11 the row runs from -14 to 14 in slots of
            // 2.8.
            x = -(half.x + 3.0f) +
                2.0f * (half.x + 3.0f) * (static_cast<float>(i) + Hash01(seed + 1)) / kBack;
            z = half.y + 1.0f + 3.5f * Hash01(seed + 2);
        } else if (i < kBack + 2 * kPerSide) {
            int k = i - kBack;
            // The first 4 go left and the next 4 right, between 0.6 and 1.8 units outside the
            // field. Their z runs from 4 to 18 in slots of 3.5, whatever the field's length.
            x = (k < kPerSide ? -1.0f : 1.0f) * (half.x + 0.6f + 1.2f * Hash01(seed + 1));
            z = 4.0f + 14.0f * (static_cast<float>(k % kPerSide) + Hash01(seed + 2)) / kPerSide;
        } else {
            int k = i - kBack - 2 * kPerSide;
            // This outer band starts 3 units outside the field and is 12 wide. For a half length
            // of 18.5 its z runs from -18.5 to 22.5 in slots of 5.125.
            x = (k < kOutPerSide ? -1.0f : 1.0f) * (half.x + 3.0f + 12.0f * Hash01(seed + 1));
            z = -half.y + (2.0f * half.y + 4.0f) *
                              (static_cast<float>(k % kOutPerSide) + Hash01(seed + 2)) /
                              kOutPerSide;
        }
        glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(x, 0.0f, z));
        m = glm::rotate(m, 6.283f * Hash01(seed + 3), glm::vec3(0, 1, 0));
        // Sizes range from 0.9 to 1.5. Moving, then turning, then scaling in this order keeps each
        // prop at its chosen spot, since turn and scale act about its own origin.
        m = glm::scale(m, glm::vec3(0.9f + 0.6f * Hash01(seed + 4)));
        frame.AddMesh(mesh, m, obstacleColor_);
        ++counts_.props;
    }
}

void GameSceneDrawer::DrawSpeedUp(const glm::vec3& position, Engine::RenderFrame& frame) const {
    // Sparks circling the roof while the boost lasts.
    for (int i = 0; i < 5; ++i) {
        // 1.2566 is a fifth of a full turn, which spaces the five sparks evenly.
        float a = time_ * 3.0f + static_cast<float>(i) * 1.2566f;
        // Each spark climbs from 0 to 1 in 1.25 seconds and starts over, a fifth of the way apart
        // from the next. Its alpha is one minus this value, so it is invisible when it jumps back
        // down.
        float rise = std::fmod(time_ * 0.8f + static_cast<float>(i) * 0.2f, 1.0f);
        glm::vec3 p =
            position + glm::vec3(std::cos(a) * 1.3f, 0.6f + rise * 2.0f, std::sin(a) * 1.3f);
        frame.particles.push_back({p, 0.16f, glm::vec4(1.0f, 0.85f, 0.25f, 1.0f - rise)});
    }
}

void GameSceneDrawer::AddBursts(Engine::RenderFrame& frame, double now) {
    // Removing expired bursts first keeps the age below between 0 and 1, so alpha and sizes do not
    // go negative. Both places must use the same lifetime for that to hold.
    std::erase_if(
        bursts_, [now](const Burst& b) { return now - b.born > LifeOf(static_cast<int>(b.kind)); });
    for (const Burst& b : bursts_) {
        float age = static_cast<float>((now - b.born) / LifeOf(static_cast<int>(b.kind)));
        glm::vec4 c = b.color;
        c.w = 1.0f - age;
        switch (b.kind) {
            case BurstKind::Hit:
                for (int i = 0; i < 6; ++i) {
                    float a = static_cast<float>(i) * 1.047f + b.position.x;
                    // Six sparks, a sixth of a turn apart, fly 1.2 units outwards and somewhat
                    // upwards while they shrink to nothing.
                    glm::vec3 dir(std::cos(a), 0.8f, std::sin(a));
                    frame.particles.push_back(
                        {b.position + dir * (age * 1.2f), 0.18f * (1.0f - age), c});
                }
                break;
            case BurstKind::Stage:
                // A ring of sparkles rising round the house as it grows a stage.
                for (int i = 0; i < 12; ++i) {
                    float a = static_cast<float>(i) * 0.5236f + age * 2.0f;
                    glm::vec3 p(std::cos(a) * 1.6f, age * 2.5f, std::sin(a) * 1.6f);
                    frame.particles.push_back(
                        {b.position + p, 0.2f, glm::vec4(glm::vec3(c) * 0.5f + 0.5f, c.w)});
                }
                break;
            case BurstKind::Capture:
                // A wide ring in the new owner's colour spreading over the ground.
                for (int i = 0; i < 16; ++i) {
                    float a = static_cast<float>(i) * 0.3927f;
                    // The radius grows from 0.6 to 3.6, while the dots shrink from 0.33 to 0.05.
                    float r = 0.6f + age * 3.0f;
                    frame.particles.push_back(
                        {b.position + glm::vec3(std::cos(a) * r, 0.2f, std::sin(a) * r),
                         0.28f * (1.0f - age) + 0.05f, c});
                }
                break;
            case BurstKind::Debris:
                // Chunks thrown up and falling back.
                for (int i = 0; i < 8; ++i) {
                    float a = static_cast<float>(i) * 0.785f + b.position.z;
                    // A parabola over the burst's age: it peaks at about 0.56 when the age is
                    // 0.375, is back at the starting height at 0.75 and ends 1 unit below it.
                    // DrawBuilding starts debris 0.8 above the building's position to leave room
                    // for that fall.
                    float up = age * 3.0f - age * age * 4.0f;
                    glm::vec3 p(std::cos(a) * age * 1.8f, up, std::sin(a) * age * 1.8f);
                    frame.particles.push_back({b.position + p, 0.14f, c});
                }
                break;
        }
    }
}

}  // namespace Game::Art
