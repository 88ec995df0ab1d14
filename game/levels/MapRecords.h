#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/levels/MapEnums.h"

// The authored content of one level map, as the map file states it. Ids name players,
// buildings, items and obstacles; the loader resolves them to Refs into the built tree, and
// Refs follow the copy when the map is instantiated.
namespace Game::Levels {

using ObjectRef = Engine::Ref<Engine::GameObject>;

struct ColliderShape {
    enum class Kind { Sphere, Box, Capsule };
    Kind kind = Kind::Sphere;
    glm::vec3 center{0.0f};
    float radius = 1.0f;       // sphere, capsule
    float height = 2.0f;       // capsule
    glm::vec3 size{1.0f};      // box
    glm::vec3 rotation{0.0f};  // box, Euler degrees
};

// Material names per game type; the renderer maps names to palettes.
struct SettingMaterials {
    Enums::GameSettingType type = Enums::GameSettingType::Military;
    std::string defaultHouse, attackHouse, defaultWarrior, attackWarrior, rocketTowerMaterial,
        rocketMaterial, fortessMaterial, fortessFlagMaterial;
};

struct BehaviorRecord {
    enum class Kind { Delay, CreateWay };
    Kind kind = Kind::Delay;
    float delay = 0.0f;         // Delay
    std::string ownHouseId;     // CreateWay
    std::string targetHouseId;  // CreateWay
    float attackDelay = 1.0f;   // CreateWay
    ObjectRef ownHouse;
    ObjectRef targetHouse;
};

struct AiSettings {
    float actionDelay = 1.0f;
    float reactionDelayMin = 1.0f;
    float reactionDelayMax = 2.0f;
    Enums::AiBehavior behaviorType = Enums::AiBehavior::Attack;
    std::vector<BehaviorRecord> presetBehaviorsSequence;
};

struct PlayerRecord {
    std::string id;
    Enums::PlayerType kind = Enums::PlayerType::Neutral;
    glm::vec4 anotherColor{1.0f};
    std::string towerMaterial;
    std::vector<SettingMaterials> settingMaterials;
    AiSettings ai;  // read only for computer players
};

struct HouseFields {
    Enums::WarriorType spawnedWarrior = Enums::WarriorType::Default;
    // Soft warriors with a physical death instead of the plain figure.
    bool jellyWarriors = false;
    float defaultGrowLevelTime = 2.0f;
    float spawnWarriorSpeed = 0.5f;
    float coefficientByWayCount = 0.2f;
    float spawnCoefficient = 2.0f;
    bool isTutorHouse = false;
    bool variableLoopParticleOnStart = false;
    bool spedUpParticle = true;
};

struct TowerFields {
    glm::vec3 bulletPosition{0.0f, 2.0f, 0.0f};
    float defaultAttackDelay = 2.0f;
    float defaultAttackRadius = 0.5f;
    float coefficientSpeedByLevelUp = 1.0f;
    float coefficientRadiusByLevelUp = 1.0f;
    float bulletSpeed = 15.0f;
    float minRadius = 1.0f;
    float detectRadius = 4.0f;  // radius of the detection sphere at scale 1
};

struct RocketTowerFields {
    glm::vec3 wayCreatingPoint{0.0f};
    float defaultDelayToShoot = 3.0f;
    float coefficientShootByLevelUp = 1.0f;
    int blastAttack = 1;       // levels a rocket's blast takes off a building
    float blastRadius = 1.5f;  // reach of the blast
};

struct FortessTowerRecord {
    glm::vec3 position{0.0f};
    glm::vec3 bulletStartMovePoint{0.0f};
    glm::vec3 towerLookObject{0.0f};
    float triggerRadius = 4.0f;
};

struct FortessFields {
    std::vector<FortessTowerRecord> fortessTowers;
    float attackCooldown = 0.0f;
    float bulletSpeed = 0.0f;
};

struct ResourceFields {
    int amountOfResources = 0;
    int maskToChange = 0;
    std::vector<glm::vec3> goldElements;
    bool loopParticle = true;
};

using BuildingDetails =
    std::variant<HouseFields, TowerFields, ResourceFields, RocketTowerFields, FortessFields>;

struct BuildingRecord {
    std::string id;
    Enums::BuildingsType buildingType = Enums::BuildingsType::House;
    std::string ownerId;  // empty for resources
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees
    glm::vec3 wayPosition{0.0f};
    glm::vec3 spawnPosition{0.0f};
    glm::vec3 uiPosition{0.0f, 2.0f, 0.0f};
    glm::vec3 uiPositionStep{0.0f};
    ColliderShape selectCollider;
    ColliderShape hitCollider;
    bool canBeIgnoredToWin = false;
    float coefficientByRocketTowerAttack = 1.0f;
    int maxLevel = 0;
    int startLevel = 0;
    BuildingDetails details;  // alternative index = buildingType
};

struct ObstacleRecord {
    std::string id;  // optional; tutorials refer to obstacles by it
    bool big = true;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    std::vector<ColliderShape> boxes;
};

struct ObstacleContainerRecord {
    std::string id;
    std::vector<ObstacleRecord> obstacles;
};

struct MineRecord {
    std::string id;
    glm::vec3 position{0.0f};
    float triggerRadius = 0.5f;
    float delayToPlayBoom = 0.2f;
    float timeToDisableMine = 1.0f;
};

struct WallRecord {
    std::string id;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    int hp = 3;
    float addedPosByOneElement = 0.4f;
    float addedScaleByOneElement = 0.4f;
    float punchStrength = 5.0f;
};

struct SheepSpotRecord {
    glm::vec3 position{0.0f};
    float colliderRadius = 0.4f;
    bool withSheep = false;
};

struct SheepHerdRecord {
    std::string id;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    ColliderShape zone;
    ColliderShape obstacleCollier;
    float cooldownToEnableCreateWay = 0.0f;
    float sheepMoveTime = 0.0f;
    float delayToReturn = 0.0f;
    float sheepTimeToResurrection = 0.0f;
    float timeToDisableSheep = 0.0f;
    float sheepExplosionStrength = 0.0f;
    float sheepExplosionRadius = 0.0f;
    float sheepExplosionUpModifier = 0.0f;
    std::vector<SheepSpotRecord> sheepsParams;  // spots with a sheep first
};

struct EnvironmentRecord {
    std::string look;  // an environment name, e.g. "env_green"
};

struct TutorStepRecord {
    std::string ownHouseId, houseToCaptureId;
    ObjectRef ownHouse, houseToCapture;
    bool isAnimMoveHand = false;
    bool isNeedToCreateWay = false;
    bool isCaptureGoal = false;
    bool isCreateWayGoal = false;
    bool canChangeText = false;
    bool isGameItemAction = false;
    bool isNextStepAfterDelay = false;
    bool isHideAfterDelay = false;
    float hideDelay = 0.0f;
    glm::vec2 handOffset{0.0f};
};

// TutorLevelBase: a list of steps with optional arrows on a mine and a wall.
struct TutorLevelBaseRecord {
    std::string firstStepPlace, secondStepPlace, thirdStepPlace;  // localization keys
    std::string mineId, wallId;
    ObjectRef mine, wall;
    std::vector<TutorStepRecord> tutorSteps;
};

struct TutorialPopupRecord {
    Enums::TutorVariants curTutor = Enums::TutorVariants::AttackBuildings;
    float fadeTime = 0.3f;
    std::string playerControllerId;
    ObjectRef playerController;
};

// TutorialLevel, TutorialLevel2, TutorialLevel3, TowerTutorial.
struct ScriptedTutorialRecord {
    enum class Kind { TutorialLevel, TutorialLevel2, TutorialLevel3, TowerTutorial };
    Kind kind = Kind::TutorialLevel;
    std::string playerHouseId, firstHouseId;
    ObjectRef playerHouse, firstHouse;
    std::vector<std::string> obstacleIds;
    std::vector<ObjectRef> obstacles;
    glm::vec3 eraserPointFrom{0.0f}, eraserPointTo{0.0f};  // TutorialLevel, TutorialLevel2
};

using TutorialRecord =
    std::variant<TutorLevelBaseRecord, TutorialPopupRecord, ScriptedTutorialRecord>;

struct LevelMap {
    glm::vec2 size{20.0f, 35.0f};  // width (x) by depth (z), centred on the origin
    int houseAmountForDailyChallenge = 0;
    std::vector<PlayerRecord> players;
    std::vector<BuildingRecord> buildings;
    std::vector<ObstacleContainerRecord> obstacleContainers;
    std::vector<MineRecord> mines;
    std::vector<WallRecord> walls;
    std::vector<SheepHerdRecord> sheepHerds;
    std::optional<EnvironmentRecord> environment;
    std::vector<TutorialRecord> tutorials;
};

}  // namespace Game::Levels
