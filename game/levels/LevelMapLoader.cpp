/*
 * Turns a level's JSON document into a tree of game objects in two stages. MapParser reads the
 * document into a LevelMap of plain records, collects the mistakes it finds with their paths, and
 * checks the references between ids once everything is read. TreeBuilder then creates nodes with
 * authored components for players, buildings, items and tutorials, and points their references at
 * the built nodes. LoadLevelMap joins the two stages and builds nothing if the parse found an
 * error; RegisterLevelMapLoader hooks it to resource paths, and CheckLevelMapResource runs the
 * first stage alone.
 */
#include "game/levels/LevelMapLoader.h"

#include <cmath>
#include <map>

#include <glm/geometric.hpp>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Shapes.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesJson.h"
#include "engine/util/Log.h"
#include "game/levels/AuthoredComponents.h"
#include "game/levels/LevelView.h"
#include "game/levels/MapReader.h"
#include "game/levels/ObstacleContainer.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Levels {
namespace {

using Enums::BuildingsType;
using Enums::PlayerType;
using nlohmann::json;

// The accepted words, passed along with each enum's parse function. The lists are written by hand,
// so a new enum value needs its word added here too.
constexpr const char* kBuildingKinds = "House, Tower, Resource, RocketTower, Fortess";
constexpr const char* kPlayerKinds = "Player, AI, Neutral";
constexpr const char* kWarriorTypes = "Default, Attack, Defense, Universal";
constexpr const char* kGameTypes = "Military, Zombie, Ships";
constexpr const char* kAiBehaviors = "Attack, Defense, Random";
constexpr const char* kTutorVariants = "AttackBuildings, Walls, Mines, Resources, RocketLauncher";
// One upper bound shared by building levels, resource amounts, the rocket tower's blast attack and
// the house count of the daily challenge.
constexpr int kMaxLevel = 10000;

// What an id names, with the path where it was declared.
struct Declared {
    enum class What { Player, Building, Mine, Wall, SheepHerd, Obstacle };
    What what;
    std::string path;
    // This field is consulted only for entries of kind Player, and buildingKind only for entries
    // of kind Building; other entries keep the defaults.
    PlayerType playerKind = PlayerType::Neutral;
    BuildingsType buildingKind = BuildingsType::House;
};

// Good for one document: Parse moves map_ out, and the id tables keep their entries. Errors are
// gathered instead of ending the parse at the first one, so a single run shows many mistakes, and
// a faulty entry is still stored so that the later checks can go on.
class MapParser {
public:
    explicit MapParser(std::vector<MapError>& errors) : errors_(errors) {}

    std::optional<LevelMap> Parse(const json& document) {
        // The caller's list may already hold errors, so success is judged by whether it grew: 3
        // before and 3 after give a map, 3 before and 4 after give none.
        const std::size_t before = errors_.size();
        ObjectReader r(document, "", errors_);
        if (!r.IsObject()) return std::nullopt;
        // Fallback, lowest and highest value are all 1: a missing format counts as 1, and no other
        // number is accepted.
        r.Int("format", 1, 1, 1);
        // The size has to be read before the arrays below, because InsideMap measures positions
        // against it.
        map_.size = r.Vec2("size", map_.size);
        if (map_.size.x <= 0 || map_.size.y <= 0) r.Error("size", "must be positive");
        map_.houseAmountForDailyChallenge = r.Int("houseAmountForDailyChallenge", 0, 0, kMaxLevel);
        // Entries may use ids that are declared later, as players do when their behaviours name
        // buildings. References are therefore only noted while the arrays are read, and
        // ResolveReferences checks them after the last one.
        r.Array("players", [&](const json& j, const std::string& p) { ParsePlayer(j, p); });
        r.Array("buildings", [&](const json& j, const std::string& p) { ParseBuilding(j, p); });
        r.Array("obstacleContainers",
                [&](const json& j, const std::string& p) { ParseContainer(j, p); });
        r.Array("mines", [&](const json& j, const std::string& p) { ParseMine(j, p); });
        r.Array("walls", [&](const json& j, const std::string& p) { ParseWall(j, p); });
        r.Array("sheepHerds", [&](const json& j, const std::string& p) { ParseHerd(j, p); });
        if (const json* env = r.Field("environment")) {
            ObjectReader e(*env, r.PathOf("environment"), errors_);
            map_.environment = EnvironmentRecord{e.RequiredString("look")};
            e.Finish();
        }
        r.Array("tutorials", [&](const json& j, const std::string& p) { ParseTutorial(j, p); });
        r.Finish();
        CheckPlayers(r);
        ResolveReferences();
        if (errors_.size() != before) return std::nullopt;
        return std::move(map_);
    }

private:
    // Used where no reader stands for the faulty value, such as a bare array element or a
    // reference checked after its reader is gone.
    void Fail(std::string path, std::string message) {
        errors_.push_back({std::move(path), std::move(message)});
    }

    // All named things share one table, so a mine cannot reuse a building's id. On a duplicate the
    // first entry stays and the error names the path of that first use. An entry with an empty id
    // is left out and cannot be referred to.
    void Declare(const std::string& id, const std::string& path, Declared entry) {
        if (id.empty()) return;
        auto [it, fresh] = declared_.emplace(id, entry);
        if (!fresh) Fail(path, "id \"" + id + "\" is already used at " + it->second.path);
    }

    // Ids are required for players and buildings, optional elsewhere.
    std::string Id(ObjectReader& r, bool required) {
        return required ? r.RequiredString("id") : r.String("id");
    }

    // The map is centred on the origin, and the second component of size runs along z. A 20 x 30
    // map allows x from -10 to 10 and z from -15 to 15, edges included; the height y is not
    // checked.
    void InsideMap(ObjectReader& r, const char* key, const glm::vec3& p) {
        const float hx = map_.size.x / 2, hz = map_.size.y / 2;
        if (std::fabs(p.x) > hx || std::fabs(p.z) > hz)
            r.Error(key, fmt::format("({}, {}, {}) lies outside the {} x {} map", p.x, p.y, p.z,
                                     map_.size.x, map_.size.y));
    }

    // A missing key gives the caller's fallback. A collider that is given starts from the defaults
    // of ColliderShape instead, so the fallback's radius is not carried over and a sphere or
    // capsule has to state its own.
    ColliderShape Collider(ObjectReader& parent, const char* key, ColliderShape fallback) {
        const json* v = parent.Field(key);
        if (!v) return fallback;
        ObjectReader r(*v, parent.PathOf(key), errors_);
        ColliderShape c;
        const std::string shape = r.String("shape", "sphere");
        c.center = r.Vec3("center", c.center);
        if (shape == "sphere" || shape == "capsule") {
            c.kind = shape == "sphere" ? ColliderShape::Kind::Sphere : ColliderShape::Kind::Capsule;
            c.radius = r.RequiredFloat("radius", 0.01f, 100.0f);
            if (c.kind == ColliderShape::Kind::Capsule)
                c.height = r.RequiredFloat("height", 0.01f, 100.0f);
        } else if (shape == "box") {
            c.kind = ColliderShape::Kind::Box;
            c.size = r.RequiredVec3("size");
            if (c.size.x <= 0 || c.size.y <= 0 || c.size.z <= 0)
                r.Error("size", "every side must be positive");
            c.rotation = r.Vec3("rotation", c.rotation);
        } else {
            r.Error("shape", "must be one of sphere, box, capsule (found \"" + shape + "\")");
        }
        r.Finish();
        return c;
    }

    // Warriors stop on their target's spawn point: from there they must touch its hit
    // collider, or they stand there for ever and the building can never be taken or fed.
    static void ReachesHitCollider(ObjectReader& r, const BuildingRecord& b) {
        // The spawn point is local to the building and the collider is measured in the same space,
        // so the building's own position and rotation do not enter the distance.
        const ColliderShape& c = b.hitCollider;
        Engine::WorldShape shape;
        switch (c.kind) {
            case ColliderShape::Kind::Sphere:
                shape = Engine::WorldShape::Sphere(c.center, c.radius);
                break;
            case ColliderShape::Kind::Box:
                shape = Engine::WorldShape::Box(
                    c.center, Engine::Transform::EulerToQuat(c.rotation), c.size * 0.5f);
                break;
            case ColliderShape::Kind::Capsule: {
                // The height includes the round ends and is never taken as less than a full
                // sphere. Height 2 with radius 0.5 gives half 1 and a straight part of 0.5 either
                // way; height 0.6 with the same radius gives half 0.5 and no straight part.
                const float half = std::max(c.height * 0.5f, c.radius);
                shape = Engine::WorldShape::Capsule(c.center, {0.0f, 1.0f, 0.0f}, half - c.radius,
                                                    c.radius);
                break;
            }
        }
        const float gap =
            glm::distance(Engine::Shapes::ClosestPoint(shape, b.spawnPosition), b.spawnPosition);
        // The warrior's own radius bridges the gap. A spawn point 2 away from the centre of a
        // sphere of radius 0.8 leaves a gap of 1.2, which passes only if kRadius is at least 1.2.
        // The error goes to spawnPoint if the map gives one, otherwise to hitCollider.
        if (gap > Warriors::WarriorBase::kRadius)
            r.Error(r.Has("spawnPoint") ? "spawnPoint" : "hitCollider",
                    fmt::format("a warrior arriving at the spawn point stops {:.2f} from the "
                                "hitCollider and never reaches it; move them at most {:.2f} apart",
                                gap, Warriors::WarriorBase::kRadius));
    }

    void ParsePlayer(const json& j, const std::string& path) {
        ObjectReader r(j, path, errors_);
        PlayerRecord p;
        p.id = Id(r, true);
        p.kind = r.RequiredEnum<PlayerType>("kind", Enums::ParsePlayerType, kPlayerKinds);
        p.anotherColor = r.Color("color", p.anotherColor);
        p.towerMaterial = r.String("towerMaterial");
        r.Array("settingMaterials", [&](const json& sj, const std::string& sp) {
            ObjectReader s(sj, sp, errors_);
            SettingMaterials m;
            m.type = s.RequiredEnum<Enums::GameSettingType>("type", Enums::ParseGameSettingType,
                                                            kGameTypes);
            m.defaultHouse = s.String("defaultHouse");
            m.attackHouse = s.String("attackHouse");
            m.defaultWarrior = s.String("defaultWarrior");
            m.attackWarrior = s.String("attackWarrior");
            m.rocketTowerMaterial = s.String("rocketTowerMaterial");
            m.rocketMaterial = s.String("rocketMaterial");
            m.fortessMaterial = s.String("fortessMaterial");
            m.fortessFlagMaterial = s.String("fortessFlagMaterial");
            // The comparison runs before the new entry is stored, so it cannot match itself. A
            // repeated type is still added afterwards; the error alone keeps the map from being
            // built.
            for (const SettingMaterials& other : p.settingMaterials)
                if (other.type == m.type) s.Error("type", "is given twice");
            s.Finish();
            p.settingMaterials.push_back(std::move(m));
        });
        // These keys are read for computer players only; the other kinds keep the default ai
        // settings.
        if (p.kind == PlayerType::AI) {
            AiSettings& ai = p.ai;
            ai.actionDelay = r.Float("actionDelay", ai.actionDelay, 0.01f, 600.0f);
            ai.reactionDelayMin = r.Float("reactionDelayMin", ai.reactionDelayMin, 0.0f, 600.0f);
            ai.reactionDelayMax = r.Float("reactionDelayMax", ai.reactionDelayMax, 0.0f, 600.0f);
            // Each delay has been read against its own range, but only this test sees the pair.
            // Equal bounds pass; a minimum of 3 with a maximum of 2 does not.
            if (ai.reactionDelayMin > ai.reactionDelayMax)
                r.Error("reactionDelayMax", "must not be below reactionDelayMin");
            ai.behaviorType = r.Enum<Enums::AiBehavior>("behaviorType", ai.behaviorType,
                                                        Enums::ParseAiBehavior, kAiBehaviors);
            r.Array("presetBehaviors", [&](const json& bj, const std::string& bp) {
                ObjectReader b(bj, bp, errors_);
                BehaviorRecord rec;
                const std::string kind = b.RequiredString("kind");
                if (kind == "Delay") {
                    rec.kind = BehaviorRecord::Kind::Delay;
                    rec.delay = b.RequiredFloat("delay", 0.0f, 600.0f);
                } else if (kind == "CreateWay") {
                    rec.kind = BehaviorRecord::Kind::CreateWay;
                    rec.ownHouseId = b.RequiredString("ownHouse");
                    rec.targetHouseId = b.RequiredString("targetHouse");
                    rec.attackDelay = b.Float("attackDelay", rec.attackDelay, 0.0f, 600.0f);
                    // The size before the record is added is the index it will get. An index is
                    // noted rather than a pointer, because the vector may still grow and the
                    // player is moved into map_ later.
                    behaviorRefs_.push_back({bp, p.id, ai.presetBehaviorsSequence.size()});
                } else if (!kind.empty()) {
                    b.Error("kind", "must be Delay or CreateWay (found \"" + kind + "\")");
                }
                b.Finish();
                ai.presetBehaviorsSequence.push_back(std::move(rec));
            });
        }
        r.Finish();
        // Has to come before the move on the next line, which may leave p.id empty. The kind goes
        // into the table so that a popup's player can be checked later.
        Declare(p.id, path, {Declared::What::Player, path, p.kind});
        map_.players.push_back(std::move(p));
    }

    // Reads the fields common to the kinds first, then those of the one kind into details.
    // TreeBuilder chooses the extra child nodes by the type held in details, so each case has to
    // store its own struct there.
    void ParseBuilding(const json& j, const std::string& path) {
        ObjectReader r(j, path, errors_);
        BuildingRecord b;
        b.id = Id(r, true);
        b.buildingType =
            r.RequiredEnum<BuildingsType>("kind", Enums::ParseBuildingsType, kBuildingKinds);
        const bool resource = b.buildingType == BuildingsType::Resource;
        if (resource) {
            if (r.Has("owner")) r.Error("owner", "a resource has no owner");
        } else {
            // The owner is noted for ResolveReferences, which checks that it names a player. An
            // empty id can name nobody, so it is not noted.
            b.ownerId = r.RequiredString("owner");
            if (!b.ownerId.empty()) ownerRefs_.push_back({r.PathOf("owner"), b.ownerId});
        }
        b.position = r.RequiredVec3("position");
        InsideMap(r, "position", b.position);
        b.rotation = r.Vec3("rotation", b.rotation);
        b.wayPosition = r.Vec3("wayPoint", b.wayPosition);
        b.spawnPosition = r.Vec3("spawnPoint", b.spawnPosition);
        b.uiPosition = r.Vec3("labelPoint", b.uiPosition);
        b.uiPositionStep = r.Vec3("labelStep", b.uiPositionStep);
        ColliderShape hit;
        hit.radius = 0.8f;
        b.hitCollider = Collider(r, "hitCollider", hit);
        // A house's look places its spawn point and collider; other kinds take the map's.
        if (b.buildingType != BuildingsType::House) ReachesHitCollider(r, b);
        // The default for selecting is wider than the one for hits, 1.5 against 0.8. Both apply
        // only if the map gives no collider of its own.
        ColliderShape select;
        select.radius = 1.5f;
        b.selectCollider = Collider(r, "selectCollider", select);
        // A resource can be ignored for the win unless the map says otherwise; buildings of other
        // kinds have to be marked.
        b.canBeIgnoredToWin = r.Bool("canBeIgnoredToWin", resource);
        b.coefficientByRocketTowerAttack =
            r.Float("coefficientByRocketTowerAttack", b.coefficientByRocketTowerAttack, 0, 1000);
        // Level 0 and a start at the maximum are both allowed: maxLevel 10 takes a startLevel from
        // 0 to 10. Resources get both numbers from their amount further down.
        if (!resource) {
            b.maxLevel = r.RequiredInt("maxLevel", 0, kMaxLevel);
            b.startLevel = r.RequiredInt("startLevel", 0, kMaxLevel);
            if (b.startLevel > b.maxLevel)
                r.Error("startLevel", fmt::format("must not exceed maxLevel {} (found {})",
                                                  b.maxLevel, b.startLevel));
        }
        switch (b.buildingType) {
            case BuildingsType::House: {
                HouseFields h;
                h.spawnedWarrior = r.Enum<Enums::WarriorType>(
                    "warriorType", h.spawnedWarrior, Enums::ParseWarriorType, kWarriorTypes);
                const std::string look = r.String("warriorTemplate", "Plain");
                if (look == "Jelly")
                    h.jellyWarriors = true;
                else if (look != "Plain")
                    r.Error("warriorTemplate",
                            fmt::format("must be one of Plain, Jelly (found \"{}\")", look));
                // This depends on two fields, so it is tested after both are read; Jelly with
                // another warrior type and Universal with Plain both pass.
                if (h.jellyWarriors && h.spawnedWarrior == Enums::WarriorType::Universal)
                    r.Error("warriorTemplate", "a jelly warrior has no Universal look");
                h.defaultGrowLevelTime =
                    r.Float("defaultGrowLevelTime", h.defaultGrowLevelTime, 0.01f, 600.0f);
                h.spawnWarriorSpeed = r.Float("spawnWarriorSpeed", h.spawnWarriorSpeed, 0, 100);
                h.coefficientByWayCount =
                    r.Float("coefficientByWayCount", h.coefficientByWayCount, 0, 100);
                h.spawnCoefficient = r.Float("spawnCoefficient", h.spawnCoefficient, 0.01f, 100);
                h.isTutorHouse = r.Bool("isTutorHouse", h.isTutorHouse);
                h.variableLoopParticleOnStart =
                    r.Bool("variableLoopParticleOnStart", h.variableLoopParticleOnStart);
                h.spedUpParticle = r.Bool("spedUpParticle", h.spedUpParticle);
                b.details = h;
                break;
            }
            case BuildingsType::Tower: {
                TowerFields t;
                t.bulletPosition = r.Vec3("bulletPoint", t.bulletPosition);
                t.defaultAttackDelay =
                    r.Float("defaultAttackDelay", t.defaultAttackDelay, 0.01f, 600.0f);
                t.defaultAttackRadius =
                    r.Float("defaultAttackRadius", t.defaultAttackRadius, 0.01f, 100);
                t.coefficientSpeedByLevelUp =
                    r.Float("coefficientSpeedByLevelUp", t.coefficientSpeedByLevelUp, 0, 100);
                t.coefficientRadiusByLevelUp =
                    r.Float("coefficientRadiusByLevelUp", t.coefficientRadiusByLevelUp, 0, 100);
                t.bulletSpeed = r.Float("bulletSpeed", t.bulletSpeed, 0.01f, 1000);
                t.minRadius = r.Float("minRadius", t.minRadius, 0, 100);
                t.detectRadius = r.Float("detectRadius", t.detectRadius, 0.01f, 100);
                b.details = t;
                break;
            }
            case BuildingsType::Resource: {
                ResourceFields res;
                res.amountOfResources = r.RequiredInt("amountOfResources", 0, kMaxLevel);
                res.maskToChange = r.Int("maskToChange", res.maskToChange, 0, 31);
                res.loopParticle = r.Bool("loopParticle", res.loopParticle);
                r.Array("goldElements", [&](const json& gj, const std::string& gp) {
                    // A gold element is a bare array such as [1, 0, 2], not an object, so no
                    // reader checks it. Size and types are tested before the conversion because
                    // get throws on a value that is not a number. A faulty element is reported
                    // under its own path and left out.
                    if (gj.is_array() && gj.size() == 3 && gj[0].is_number() && gj[1].is_number() &&
                        gj[2].is_number())
                        res.goldElements.emplace_back(gj[0].get<float>(), gj[1].get<float>(),
                                                      gj[2].get<float>());
                    else
                        Fail(gp, "must be an array of 3 numbers (found " + gj.dump() + ")");
                });
                // The amount serves as both levels: a resource of 40 starts at level 40 and has 40
                // as its maximum.
                b.startLevel = b.maxLevel = res.amountOfResources;
                b.details = res;
                break;
            }
            case BuildingsType::RocketTower: {
                RocketTowerFields rt;
                rt.wayCreatingPoint = r.Vec3("wayCreatingPoint", rt.wayCreatingPoint);
                rt.defaultDelayToShoot = r.RequiredFloat("defaultDelayToShoot", 0.01f, 600.0f);
                // Above 0: a rocket each frame is no firing rhythm.
                rt.coefficientShootByLevelUp =
                    r.RequiredFloat("coefficientShootByLevelUp", 0.01f, 100.0f);
                rt.blastAttack = r.Int("blastAttack", rt.blastAttack, 0, kMaxLevel);
                rt.blastRadius = r.Float("blastRadius", rt.blastRadius, 0.1f, 20.0f);
                b.details = rt;
                break;
            }
            case BuildingsType::Fortess: {
                FortessFields f;
                f.attackCooldown = r.RequiredFloat("attackCooldown", 0.01f, 600.0f);
                f.bulletSpeed = r.RequiredFloat("bulletSpeed", 0.01f, 1000.0f);
                r.Array("turrets", [&](const json& tj, const std::string& tp) {
                    ObjectReader t(tj, tp, errors_);
                    FortessTowerRecord rec;
                    rec.position = t.RequiredVec3("position");
                    // Both points fall back to the turret's position and coincide with it unless
                    // the map moves them. They are given in the building's space, as the position
                    // is; BuildBuilding makes them relative to the turret.
                    rec.bulletStartMovePoint = t.Vec3("bulletStartPoint", rec.position);
                    rec.towerLookObject = t.Vec3("lookPoint", rec.position);
                    rec.triggerRadius = t.Float("triggerRadius", rec.triggerRadius, 0.01f, 100);
                    t.Finish();
                    f.fortessTowers.push_back(rec);
                });
                // The counter lasts for the whole parse, so the second fortress and each later one
                // is reported. LevelController takes the first fortress it finds and judges the
                // level by that one alone.
                if (++fortresses_ > 1) r.Error("kind", "a map holds at most one Fortess");
                b.details = f;
                break;
            }
        }
        r.Finish();
        Declare(b.id, path, {Declared::What::Building, path, PlayerType::Neutral, b.buildingType});
        map_.buildings.push_back(std::move(b));
    }

    // Reads a group of obstacles. The ids of the obstacles go into the shared table, so that
    // scripted tutorials can name them.
    void ParseContainer(const json& j, const std::string& path) {
        ObjectReader r(j, path, errors_);
        ObstacleContainerRecord c;
        c.id = Id(r, false);
        r.Array("obstacles", [&](const json& oj, const std::string& op) {
            ObjectReader o(oj, op, errors_);
            ObstacleRecord rec;
            rec.id = Id(o, false);
            const std::string size = o.String("size", "big");
            if (size != "big" && size != "small")
                o.Error("size", "must be big or small (found \"" + size + "\")");
            // The flag decides which of the container's two size lists TreeBuilder puts the
            // obstacle in.
            rec.big = size == "big";
            rec.position = o.RequiredVec3("position");
            InsideMap(o, "position", rec.position);
            rec.rotation = o.Vec3("rotation", rec.rotation);
            o.Array("boxes", [&](const json& bj, const std::string& bp) {
                ObjectReader box(bj, bp, errors_);
                ColliderShape shape;
                // Obstacles are made of boxes alone, so the entries have no shape key and the kind
                // is set here instead of going through Collider.
                shape.kind = ColliderShape::Kind::Box;
                shape.center = box.Vec3("center", shape.center);
                shape.size = box.RequiredVec3("size");
                if (shape.size.x <= 0 || shape.size.y <= 0 || shape.size.z <= 0)
                    box.Error("size", "every side must be positive");
                shape.rotation = box.Vec3("rotation", shape.rotation);
                box.Finish();
                rec.boxes.push_back(shape);
            });
            // A value that is not an object has no boxes either; the IsObject test limits this
            // complaint to real obstacles.
            if (rec.boxes.empty() && o.IsObject())
                o.Error("boxes", "an obstacle needs at least one box");
            o.Finish();
            Declare(rec.id, op, {Declared::What::Obstacle, op});
            c.obstacles.push_back(std::move(rec));
        });
        r.Finish();
        map_.obstacleContainers.push_back(std::move(c));
    }

    void ParseMine(const json& j, const std::string& path) {
        ObjectReader r(j, path, errors_);
        MineRecord m;
        // The id may be left out, but a tutorial can point at a mine only if it has one. The same
        // holds for walls.
        m.id = Id(r, false);
        m.position = r.RequiredVec3("position");
        InsideMap(r, "position", m.position);
        m.triggerRadius = r.Float("triggerRadius", m.triggerRadius, 0.01f, 100);
        m.delayToPlayBoom = r.Float("delayToPlayBoom", m.delayToPlayBoom, 0, 60);
        m.timeToDisableMine = r.Float("timeToDisableMine", m.timeToDisableMine, 0, 60);
        r.Finish();
        Declare(m.id, path, {Declared::What::Mine, path});
        map_.mines.push_back(std::move(m));
    }

    void ParseWall(const json& j, const std::string& path) {
        ObjectReader r(j, path, errors_);
        WallRecord w;
        w.id = Id(r, false);
        w.position = r.RequiredVec3("position");
        InsideMap(r, "position", w.position);
        w.rotation = r.Vec3("rotation", w.rotation);
        // The lower bound is 1, so a map cannot place a wall that starts without hp.
        w.hp = r.Int("hp", w.hp, 1, 100);
        w.addedPosByOneElement = r.Float("addedPosByOneElement", w.addedPosByOneElement, 0, 10);
        w.addedScaleByOneElement =
            r.Float("addedScaleByOneElement", w.addedScaleByOneElement, 0, 10);
        w.punchStrength = r.Float("punchStrength", w.punchStrength, 0, 1000);
        r.Finish();
        Declare(w.id, path, {Declared::What::Wall, path});
        map_.walls.push_back(std::move(w));
    }

    void ParseHerd(const json& j, const std::string& path) {
        ObjectReader r(j, path, errors_);
        SheepHerdRecord h;
        h.id = Id(r, false);
        h.position = r.RequiredVec3("position");
        InsideMap(r, "position", h.position);
        h.rotation = r.Vec3("rotation", h.rotation);
        // Without a zone in the map the herd gets a box of 4 x 1 x 4.
        ColliderShape zone;
        zone.kind = ColliderShape::Kind::Box;
        zone.size = glm::vec3(4, 1, 4);
        h.zone = Collider(r, "zone", zone);
        // Falls back to the zone just read, so a map that gives one shape uses it for both. This
        // is why zone has to be read first.
        h.obstacleCollier = Collider(r, "obstacleCollider", h.zone);
        h.cooldownToEnableCreateWay = r.RequiredFloat("cooldownToEnableCreateWay", 0, 600);
        h.sheepMoveTime = r.RequiredFloat("sheepMoveTime", 0.01f, 600);
        h.delayToReturn = r.RequiredFloat("delayToReturn", 0, 600);
        h.sheepTimeToResurrection = r.RequiredFloat("sheepTimeToResurrection", 0, 600);
        h.timeToDisableSheep = r.RequiredFloat("timeToDisableSheep", 0, 600);
        h.sheepExplosionStrength = r.RequiredFloat("sheepExplosionStrength", 0, 10000);
        h.sheepExplosionRadius = r.RequiredFloat("sheepExplosionRadius", 0, 100);
        h.sheepExplosionUpModifier = r.RequiredFloat("sheepExplosionUpModifier", 0, 100);
        // Turns true at the first spot without a sheep and stays so, which keeps the spots with
        // sheep at the front of the list. Sheep, sheep, free passes; sheep, free, sheep reports
        // the third spot.
        bool freeSeen = false;
        r.Array("spots", [&](const json& sj, const std::string& sp) {
            ObjectReader s(sj, sp, errors_);
            SheepSpotRecord spot;
            spot.position = s.RequiredVec3("position");
            spot.colliderRadius = s.Float("colliderRadius", spot.colliderRadius, 0.01f, 10);
            spot.withSheep = s.Bool("withSheep", spot.withSheep);
            if (spot.withSheep && freeSeen)
                s.Error("withSheep", "spots with a sheep must come before the free ones");
            freeSeen = freeSeen || !spot.withSheep;
            s.Finish();
            h.sheepsParams.push_back(spot);
        });
        if (h.sheepsParams.empty() && r.IsObject()) r.Error("spots", "a herd needs spots");
        r.Finish();
        Declare(h.id, path, {Declared::What::SheepHerd, path});
        map_.sheepHerds.push_back(std::move(h));
    }

    // The kind picks one of three record types; the four scripted kinds share one and differ in
    // its kind field. An unknown kind is reported and adds no record. Ids are noted through Ref or
    // tutorialRefs_ and checked after the whole map is read.
    void ParseTutorial(const json& j, const std::string& path) {
        ObjectReader r(j, path, errors_);
        const std::string kind = r.RequiredString("kind");
        if (kind == "TutorLevelBase") {
            TutorLevelBaseRecord t;
            t.firstStepPlace = r.String("firstStepText");
            t.secondStepPlace = r.String("secondStepText");
            t.thirdStepPlace = r.String("thirdStepText");
            t.mineId = r.String("mine");
            t.wallId = r.String("wall");
            r.Array("steps", [&](const json& sj, const std::string& sp) {
                ObjectReader s(sj, sp, errors_);
                TutorStepRecord step;
                step.ownHouseId = s.String("ownHouse");
                step.houseToCaptureId = s.String("houseToCapture");
                step.isAnimMoveHand = s.Bool("isAnimMoveHand", false);
                step.isNeedToCreateWay = s.Bool("isNeedToCreateWay", false);
                step.isCaptureGoal = s.Bool("isCaptureGoal", false);
                step.isCreateWayGoal = s.Bool("isCreateWayGoal", false);
                step.canChangeText = s.Bool("canChangeText", false);
                step.isGameItemAction = s.Bool("isGameItemAction", false);
                step.isNextStepAfterDelay = s.Bool("isNextStepAfterDelay", false);
                step.isHideAfterDelay = s.Bool("isHideAfterDelay", false);
                step.hideDelay = s.Float("hideDelay", 0, 0, 600);
                step.handOffset = s.Vec2("handOffset", step.handOffset);
                // The flags decide which houses a step needs. Moving the hand needs both, a
                // capture goal needs only houseToCapture, and making a way, as goal or as demand,
                // needs only ownHouse. A step with none of these flags may leave both out.
                if ((step.isCaptureGoal || step.isAnimMoveHand) && step.houseToCaptureId.empty())
                    s.Error("houseToCapture", "is required by this step's flags");
                if ((step.isCreateWayGoal || step.isNeedToCreateWay || step.isAnimMoveHand) &&
                    step.ownHouseId.empty())
                    s.Error("ownHouse", "is required by this step's flags");
                // No building kind is asked for, so a step may point at a tower or a resource as
                // well as at a house.
                Ref(s, "ownHouse", step.ownHouseId, Declared::What::Building, {});
                Ref(s, "houseToCapture", step.houseToCaptureId, Declared::What::Building, {});
                s.Finish();
                t.tutorSteps.push_back(std::move(step));
            });
            Ref(r, "mine", t.mineId, Declared::What::Mine, {});
            Ref(r, "wall", t.wallId, Declared::What::Wall, {});
            map_.tutorials.push_back(std::move(t));
        } else if (kind == "TutorialPopup") {
            TutorialPopupRecord t;
            t.curTutor = r.RequiredEnum<Enums::TutorVariants>("tutor", Enums::ParseTutorVariants,
                                                              kTutorVariants);
            t.fadeTime = r.Float("fadeTime", t.fadeTime, 0, 10);
            t.playerControllerId = r.RequiredString("player");
            Ref(r, "player", t.playerControllerId, Declared::What::Player, {});
            map_.tutorials.push_back(std::move(t));
        } else if (kind == "TutorialLevel" || kind == "TutorialLevel2" ||
                   kind == "TutorialLevel3" || kind == "TowerTutorial") {
            using K = ScriptedTutorialRecord::Kind;
            ScriptedTutorialRecord t;
            t.kind = kind == "TutorialLevel"    ? K::TutorialLevel
                     : kind == "TutorialLevel2" ? K::TutorialLevel2
                     : kind == "TutorialLevel3" ? K::TutorialLevel3
                                                : K::TowerTutorial;
            // For TutorialLevel2 and TowerTutorial firstHouse must name a Tower despite its name;
            // for the other two it must name a House. The playerHouse is a House for all four.
            const bool towerFirst = t.kind == K::TutorialLevel2 || t.kind == K::TowerTutorial;
            t.playerHouseId = r.RequiredString("playerHouse");
            t.firstHouseId = r.RequiredString("firstHouse");
            Ref(r, "playerHouse", t.playerHouseId, Declared::What::Building, BuildingsType::House);
            Ref(r, "firstHouse", t.firstHouseId, Declared::What::Building,
                towerFirst ? BuildingsType::Tower : BuildingsType::House);
            // The obstacles are optional and listed as plain ids, so the array is walked by hand.
            // Each element gets its own path, ending in "obstacles/2" for the third. One that is
            // not text is reported and skipped, and the rest are still read.
            const json* obstacles = r.Field("obstacles");
            if (obstacles && !obstacles->is_array())
                r.Error("obstacles", "must be an array of ids");
            if (obstacles && obstacles->is_array())
                for (std::size_t i = 0; i < obstacles->size(); ++i) {
                    const std::string p = r.PathOf("obstacles") + "/" + std::to_string(i);
                    const json& o = (*obstacles)[i];
                    if (!o.is_string()) {
                        Fail(p, "must be an obstacle id");
                        continue;
                    }
                    t.obstacleIds.push_back(o.get<std::string>());
                    tutorialRefs_.push_back(
                        {p, o.get<std::string>(), Declared::What::Obstacle, std::nullopt});
                }
            // Only these two kinds read the eraser points; the other two leave them at their
            // defaults.
            if (t.kind == K::TutorialLevel || t.kind == K::TutorialLevel2) {
                t.eraserPointFrom = r.RequiredVec3("eraserPointFrom");
                t.eraserPointTo = r.RequiredVec3("eraserPointTo");
            }
            map_.tutorials.push_back(std::move(t));
        } else if (!kind.empty()) {
            r.Error("kind",
                    "must be one of TutorLevelBase, TutorialPopup, TutorialLevel, "
                    "TutorialLevel2, TutorialLevel3, TowerTutorial (found \"" +
                        kind + "\")");
        }
        r.Finish();
    }

    // A reference that waits until the whole map is read. kind is set when just one kind of
    // building will do, and is empty when what alone decides.
    struct PendingRef {
        std::string path;
        std::string id;
        Declared::What what;
        std::optional<BuildingsType> kind;
    };

    // Notes a reference under the path of its key. An empty id is passed over, so an optional
    // reference can be left out; whether an id is required is for the caller to check.
    void Ref(ObjectReader& r, const char* key, const std::string& id, Declared::What what,
             std::optional<BuildingsType> kind) {
        if (!id.empty()) tutorialRefs_.push_back({r.PathOf(key), id, what, kind});
    }

    // Reports an id that is unknown or belongs to something else: a mine's id given as an owner
    // fails just as a misspelt one does. The null result lets callers skip their check of the
    // kind, so one mistake does not bring a second error.
    const Declared* Lookup(const std::string& path, const std::string& id, Declared::What what,
                           const char* whatName) {
        auto it = declared_.find(id);
        if (it == declared_.end() || it->second.what != what) {
            Fail(path, "\"" + id + "\" names no " + whatName + " of this map");
            return nullptr;
        }
        return &it->second;
    }

    static const char* WhatName(Declared::What what) {
        switch (what) {
            case Declared::What::Player:
                return "player";
            case Declared::What::Building:
                return "building";
            case Declared::What::Mine:
                return "mine";
            case Declared::What::Wall:
                return "wall";
            case Declared::What::SheepHerd:
                return "sheep herd";
            case Declared::What::Obstacle:
                return "obstacle";
        }
        // The switch covers the whole enum; this line only keeps a value outside it from running
        // off the end of the function.
        return "object";
    }

    // Each comparison adds 1 for a human. Zero is as wrong as two, because LevelController judges
    // victory and defeat by what the human holds, and without a human nobody could win.
    void CheckPlayers(ObjectReader& root) {
        int humans = 0;
        for (const PlayerRecord& p : map_.players) humans += p.kind == PlayerType::Player;
        if (humans != 1)
            root.Error("players", fmt::format("a map needs exactly one player of kind Player "
                                              "(found {})",
                                              humans));
    }

    // Runs when the table of ids is complete and goes through owners, tutorials and preset
    // behaviours in turn. It only reports mistakes; TreeBuilder later turns the ids into
    // references to nodes.
    void ResolveReferences() {
        for (const auto& [path, id] : ownerRefs_)
            Lookup(path, id, Declared::What::Player, "player");
        for (const PendingRef& ref : tutorialRefs_) {
            const Declared* d = Lookup(ref.path, ref.id, ref.what, WhatName(ref.what));
            if (d && ref.kind && d->buildingKind != *ref.kind)
                Fail(ref.path, "\"" + ref.id + "\" must be a " +
                                   std::string(Enums::Name(*ref.kind)) + " (it is a " +
                                   std::string(Enums::Name(d->buildingKind)) + ")");
            // An AI or Neutral id also names a player, so Lookup alone would let it pass; a
            // reference to a player from a tutorial has to mean the human.
            if (d && ref.what == Declared::What::Player && d->playerKind != PlayerType::Player)
                Fail(ref.path, "\"" + ref.id + "\" must be the player of kind Player");
        }
        for (const BehaviorRef& ref : behaviorRefs_) {
            const PlayerRecord* player = nullptr;
            for (const PlayerRecord& p : map_.players)
                if (p.id == ref.playerId) player = &p;
            // Players whose ids are missing or repeated cannot be told apart here, and the last
            // match is taken, so the index may belong to another player's sequence. With 3
            // behaviours in the first and 1 in the second, index 2 is beyond the end and is
            // skipped. Such a map already fails on its ids.
            if (!player || ref.index >= player->ai.presetBehaviorsSequence.size()) continue;
            const BehaviorRecord& b = player->ai.presetBehaviorsSequence[ref.index];
            if (b.ownHouseId.empty() || b.targetHouseId.empty()) continue;
            // A preset way may start only at a House or a RocketTower, while its target may be a
            // building of any kind.
            if (const Declared* d = Lookup(ref.path + "/ownHouse", b.ownHouseId,
                                           Declared::What::Building, "building");
                d && d->buildingKind != BuildingsType::House &&
                d->buildingKind != BuildingsType::RocketTower)
                Fail(ref.path + "/ownHouse",
                     "\"" + b.ownHouseId + "\" must be a House or RocketTower");
            Lookup(ref.path + "/targetHouse", b.targetHouseId, Declared::What::Building,
                   "building");
        }
    }

    struct BehaviorRef {
        std::string path;
        std::string playerId;
        std::size_t index;
    };

    // The caller's list, which has to outlive the parser. The readers made here write into it too,
    // which is what lets Parse judge success by its length.
    std::vector<MapError>& errors_;
    LevelMap map_;
    std::map<std::string, Declared> declared_;
    std::vector<std::pair<std::string, std::string>> ownerRefs_;
    std::vector<PendingRef> tutorialRefs_;
    std::vector<BehaviorRef> behaviorRefs_;
    int fortresses_ = 0;
};

// --- building the tree

Engine::GameObject& Node(Engine::GameObject& parent, std::string name, const glm::vec3& position,
                         const glm::vec3& rotation = glm::vec3(0.0f)) {
    // Position and rotation are local to the parent, so points given in a building's space can be
    // handed over as they are.
    Engine::GameObject& node = parent.GetWorld().CreateGameObject(std::move(name), &parent);
    node.GetTransform().SetLocalPosition(position);
    node.GetTransform().SetLocalEulerAngles(rotation);
    return node;
}

// Builds the tree from a map that has passed the parser. It relies on unique ids, since in byId_ a
// later node would replace an earlier one of the same id. References are set only after the nodes
// they name have been built and entered there.
class TreeBuilder {
public:
    TreeBuilder(const LevelMap& map, Engine::GameObject& root) : map_(map), root_(root) {}

    void Build() {
        LevelView& view = root_.AddComponent<LevelView>();
        view.houseAmountForDailyChallenge = map_.houseAmountForDailyChallenge;
        view.size = map_.size;

        Engine::GameObject& players = Node(root_, "Players", glm::vec3(0.0f));
        for (const PlayerRecord& p : map_.players) {
            Engine::GameObject& node = Node(players, p.id, glm::vec3(0.0f));
            node.AddComponent<AuthoredPlayer>(p);
            byId_[p.id] = &node;
        }

        Engine::GameObject& buildings = Node(root_, "Buildings", glm::vec3(0.0f));
        // Kept aside because the owners and the view's list are filled in at the end, in the same
        // order as the map.
        std::vector<AuthoredBuilding*> built;
        for (const BuildingRecord& b : map_.buildings)
            built.push_back(&BuildBuilding(buildings, b));

        Engine::GameObject& obstacles = Node(root_, "Obstacles", glm::vec3(0.0f));
        for (std::size_t i = 0; i < map_.obstacleContainers.size(); ++i) {
            const ObstacleContainerRecord& c = map_.obstacleContainers[i];
            // An entry without an id is named after its place in the map, such as
            // "ObstacleContainer 0". Mines, walls and herds are treated the same way.
            Engine::GameObject& node =
                Node(obstacles, c.id.empty() ? "ObstacleContainer " + std::to_string(i) : c.id,
                     glm::vec3(0.0f));
            ObstacleContainer& container = node.AddComponent<ObstacleContainer>();
            container.id = c.id;
            for (std::size_t k = 0; k < c.obstacles.size(); ++k) {
                const ObstacleRecord& o = c.obstacles[k];
                // An obstacle without an id is named by its size and its place in the container.
                // The count runs over both sizes, so a small one in third place is "Small 2".
                Engine::GameObject& on = Node(
                    node, o.id.empty() ? (o.big ? "Big " : "Small ") + std::to_string(k) : o.id,
                    o.position, o.rotation);
                ObstacleLook& look = on.AddComponent<ObstacleLook>(o);
                // Each obstacle is listed twice, once among all elements and once in the list for
                // its size.
                container.allElements.emplace_back(look);
                (o.big ? container.bigObstacles : container.smallObstacles).emplace_back(look);
                // Only obstacles with an id are entered; the others would all fight over the empty
                // key.
                if (!o.id.empty()) byId_[o.id] = &on;
            }
            view.obstacleContainers.emplace_back(container);
        }

        Engine::GameObject& items = Node(root_, "Items", glm::vec3(0.0f));
        for (std::size_t i = 0; i < map_.mines.size(); ++i) {
            const MineRecord& m = map_.mines[i];
            Engine::GameObject& node =
                Node(items, m.id.empty() ? "Mine " + std::to_string(i) : m.id, m.position);
            node.AddComponent<AuthoredMine>(m);
            if (!m.id.empty()) byId_[m.id] = &node;
        }
        for (std::size_t i = 0; i < map_.walls.size(); ++i) {
            const WallRecord& w = map_.walls[i];
            Engine::GameObject& node = Node(
                items, w.id.empty() ? "Wall " + std::to_string(i) : w.id, w.position, w.rotation);
            node.AddComponent<AuthoredWall>(w);
            if (!w.id.empty()) byId_[w.id] = &node;
        }
        for (std::size_t i = 0; i < map_.sheepHerds.size(); ++i) {
            const SheepHerdRecord& h = map_.sheepHerds[i];
            Engine::GameObject& node =
                Node(items, h.id.empty() ? "SheepHerd " + std::to_string(i) : h.id, h.position,
                     h.rotation);
            AuthoredSheepHerd& herd = node.AddComponent<AuthoredSheepHerd>(h);
            // The spots are added in the order of sheepsParams, so a spot has the same place in
            // both lists. As children of the herd's node they move and turn with it.
            for (std::size_t k = 0; k < h.sheepsParams.size(); ++k)
                herd.spots.emplace_back(
                    Node(node, "Spot " + std::to_string(k), h.sheepsParams[k].position));
        }

        if (map_.environment) {
            // The name comes from LevelView, and the node has to be in place before
            // FindEnvironmentObject searches the root at the end of Build.
            Engine::GameObject& env = Node(root_, LevelView::kEnvironmentName, glm::vec3(0.0f));
            env.AddComponent<AuthoredEnvironment>(map_.environment->look);
        }

        // Tutorials come after buildings and items because Resolve looks their ids up in byId_,
        // where those nodes must already be.
        if (!map_.tutorials.empty()) {
            Engine::GameObject& tutorials = Node(root_, "Tutorials", glm::vec3(0.0f));
            for (std::size_t i = 0; i < map_.tutorials.size(); ++i) {
                // Copied because the map is const and Resolve writes node references into the
                // record.
                TutorialRecord t = map_.tutorials[i];
                Resolve(t);
                Node(tutorials, "Tutorial " + std::to_string(i), glm::vec3(0.0f))
                    .AddComponent<AuthoredTutorial>(std::move(t));
            }
        }

        // Owners and behaviours refer to buildings built after the players.
        for (AuthoredBuilding* b : built) b->initialOwner.Reset(Find(b->data.ownerId));
        // The references are set in the components' own data, as the records in map_ are const. A
        // Delay behaviour has no house ids and ends up with two null references.
        for (AuthoredPlayer* p : players.GetComponentsInChildren<AuthoredPlayer>(true))
            for (BehaviorRecord& behavior : p->data.ai.presetBehaviorsSequence) {
                behavior.ownHouse.Reset(Find(behavior.ownHouseId));
                behavior.targetHouse.Reset(Find(behavior.targetHouseId));
            }
        for (AuthoredBuilding* b : built) view.allBuildings.emplace_back(*b);
        view.envoirement.Reset(FindEnvironmentObject(root_));
    }

private:
    // Gives null for an empty or unknown id, and callers reset their reference with the result. A
    // resource, whose ownerId is empty, thus ends up without an initial owner.
    Engine::GameObject* Find(const std::string& id) const {
        if (id.empty()) return nullptr;
        auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : it->second;
    }

    // Makes the building's node with three common points as children, then the ones its kind
    // needs, chosen by the type in details. A House matches none of the branches and gets the
    // common ones only. The component is added last, with the children already in place.
    AuthoredBuilding& BuildBuilding(Engine::GameObject& parent, const BuildingRecord& b) {
        Engine::GameObject& node = Node(parent, b.id, b.position, b.rotation);
        byId_[b.id] = &node;
        Node(node, "WayPosition", b.wayPosition);
        Node(node, "SpawnPosition", b.spawnPosition);
        Node(node, "UiPosition", b.uiPosition);
        if (const auto* t = std::get_if<TowerFields>(&b.details)) {
            Node(node, "BulletPosition", t->bulletPosition);
        } else if (const auto* rt = std::get_if<RocketTowerFields>(&b.details)) {
            Node(node, "WayCreatingPoint", rt->wayCreatingPoint);
        } else if (const auto* f = std::get_if<FortessFields>(&b.details)) {
            for (std::size_t i = 0; i < f->fortessTowers.size(); ++i) {
                const FortessTowerRecord& tr = f->fortessTowers[i];
                Engine::GameObject& turret =
                    Node(node, "FortessTower " + std::to_string(i), tr.position);
                // The record gives these points in the building's space, but the nodes hang under
                // the turret, so its position is taken off. A turret at (2, 1, 0) with its bullet
                // point at (2, 3, 0) gets a child at (0, 2, 0). This holds because the turret's
                // node has no rotation of its own.
                Node(turret, "BulletStartMovePoint", tr.bulletStartMovePoint - tr.position);
                Node(turret, "TowerLookObject", tr.towerLookObject - tr.position);
            }
        } else if (const auto* r = std::get_if<ResourceFields>(&b.details)) {
            for (std::size_t i = 0; i < r->goldElements.size(); ++i)
                Node(node, "Gold " + std::to_string(i), r->goldElements[i]);
        }
        return node.AddComponent<AuthoredBuilding>(b);
    }

    // Fills in the node references of whichever record type is held. An optional id that the map
    // left empty gives a null reference, so users of the record have to expect that.
    void Resolve(TutorialRecord& record) const {
        if (auto* t = std::get_if<TutorLevelBaseRecord>(&record)) {
            t->mine.Reset(Find(t->mineId));
            t->wall.Reset(Find(t->wallId));
            for (TutorStepRecord& s : t->tutorSteps) {
                s.ownHouse.Reset(Find(s.ownHouseId));
                s.houseToCapture.Reset(Find(s.houseToCaptureId));
            }
        } else if (auto* p = std::get_if<TutorialPopupRecord>(&record)) {
            p->playerController.Reset(Find(p->playerControllerId));
        } else if (auto* s = std::get_if<ScriptedTutorialRecord>(&record)) {
            s->playerHouse.Reset(Find(s->playerHouseId));
            s->firstHouse.Reset(Find(s->firstHouseId));
            // Cleared first, so that the list matches obstacleIds one to one whatever the copied
            // record held.
            s->obstacles.clear();
            for (const std::string& id : s->obstacleIds) s->obstacles.emplace_back(Find(id));
        }
    }

    // The map and the root are borrowed and have to outlive the builder, which lasts for one
    // BuildLevelView call.
    const LevelMap& map_;
    Engine::GameObject& root_;
    std::map<std::string, Engine::GameObject*> byId_;
};

}  // namespace

// Each call has a fresh parser, so no ids or fortress count carry over from an earlier document.
// New errors are added behind those already in the list.
std::optional<LevelMap> ParseLevelMap(const json& document, std::vector<MapError>& errors) {
    return MapParser(errors).Parse(document);
}

// Reports nothing itself: an id that names no node silently becomes a null reference, which is why
// a map should come from ParseLevelMap.
void BuildLevelView(const LevelMap& map, Engine::GameObject& root) {
    TreeBuilder(map, root).Build();
}

// Parses in full before it touches root, so a faulty map leaves root as it was. Each error is
// logged as file name, path within the document and message, parted by colons.
bool LoadLevelMap(const json& document, Engine::GameObject& root, const std::string& fileName) {
    std::vector<MapError> errors;
    std::optional<LevelMap> map = ParseLevelMap(document, errors);
    if (!map) {
        for (const MapError& e : errors)
            Engine::Log::Error(fileName + ": " + e.path + ": " + e.message);
        return false;
    }
    BuildLevelView(*map, root);
    return true;
}

void RegisterLevelMapLoader(Engine::Resources& resources,
                            std::function<void(Engine::GameObject&)> onBuilt) {
    // The loader keeps a reference to resources, which must live as long as the loader can be
    // called, and its own copy of onBuilt.
    resources.RegisterLoader(
        "Levels/", [&resources, onBuilt](std::string_view path, Engine::GameObject& root) {
            std::optional<json> document = Engine::LoadJson(resources, path);
            if (!document) return false;
            // The file's real path is used in the log where there is one, otherwise the resource
            // path.
            auto file = resources.FilePath(path);
            if (!LoadLevelMap(*document, root, file ? file->string() : std::string(path)))
                return false;
            // Reached only after a complete build; a failed load has returned before this, so the
            // callback never sees a half-built tree. The callback may be empty.
            if (onBuilt) onBuilt(root);
            return true;
        });
}

// Checks a map without building it and hands the errors back instead of logging them. An empty
// result means that the map was read and parsed without an error. The path is empty for mistakes
// that concern the file as a whole.
std::vector<MapError> CheckLevelMapResource(const Engine::Resources& resources,
                                            const std::string& path) {
    std::vector<MapError> errors;
    std::optional<std::string> text = resources.LoadText(path);
    if (!text) {
        errors.push_back({"", "the file is missing or cannot be read"});
        return errors;
    }
    // With exceptions switched off, a syntax error gives a discarded value instead of a throw and
    // can be reported like any other mistake.
    json document = json::parse(*text, nullptr, false);
    if (document.is_discarded()) {
        errors.push_back({"", "is not valid JSON"});
        return errors;
    }
    // The parsed map is dropped, as only the errors are wanted here.
    ParseLevelMap(document, errors);
    return errors;
}

}  // namespace Game::Levels
