#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "game/levels/MapEnums.h"

namespace Engine {
class GameObject;
class Resources;
}  // namespace Engine

namespace Game::Levels {

// A procedural house model: the placement points its looks copy. Meshes are the names of the
// per-stage meshes the renderer draws.
struct HouseModel {
    glm::vec3 spawnPosition{0.0f};
    glm::vec3 wayPosition{0.0f};
    glm::vec3 uiPositionStep{0.0f};
    glm::vec3 uiPosition{0.0f, 2.0f, 0.0f};
    glm::vec3 hitColliderPos{0.0f};
    glm::vec3 hitAngle{0.0f};
    bool variableParticleExist = false;
    std::vector<std::string> meshesByLevelHouse;
};

// One house look; the fields after housePrefab are copied from the model by Initialize.
struct HouseParams {
    Enums::WarriorType spawnedWarriorType = Enums::WarriorType::Default;
    std::string housePrefab;
    glm::vec3 spawnPosition{0.0f};
    glm::vec3 wayPosition{0.0f};
    glm::vec3 uiPositionStep{0.0f};
    glm::vec3 uiPosition{0.0f};
    glm::vec3 hitColliderPos{0.0f};
    glm::vec3 hitAngle{0.0f};
    bool variableParticleExist = false;
    Enums::GameSettingType gameTypeHouse = Enums::GameSettingType::Military;
    std::vector<std::string> meshesByLevelHouse;
};

struct PlayerSettings {
    Enums::PlayerType playerType = Enums::PlayerType::Player;
    std::vector<HouseParams> curTypeHouses;
};

struct GameTypeSettings {
    Enums::GameSettingType gameType = Enums::GameSettingType::Military;
    std::string envoirement;
    std::array<PlayerSettings, 3> playerSettings;
};

struct EnvironmentSettings {
    std::string environmentName;
    int price = 0;
    std::string smallObstacleMesh;
    std::string bigObstacleMesh;
    std::string environmentMaterial;
    std::string spriteIcon;
};

// House looks per game type and the map environments.
class LevelsSetting {
public:
    static constexpr const char* PATH = "Environment/";
    static constexpr int kDailyEnvironmentIndex = 100;

    // The environment object for a resource path, or nullptr.
    using EnvironmentSource = std::function<Engine::GameObject*(const std::string& path)>;

    LevelsSetting(std::vector<GameTypeSettings> typeSettings,
                  std::vector<EnvironmentSettings> environmentSettings,
                  std::vector<EnvironmentSettings> dailyEnvironmentSettings,
                  std::map<std::string, HouseModel> houseModels, EnvironmentSource environments);
    // From the "LevelsSetting" asset and the environment files it names; nullopt (logged) when
    // the asset is missing or broken. An environment whose file is broken is left out.
    static std::optional<LevelsSetting> FromResources(Engine::Resources& resources);

    // Fills the derived house fields from their models. The composition root also routes
    // game-type changes to SetStartSettings.
    void Initialize();
    void SetStartSettings(Enums::GameSettingType gameType);
    // The first look for the owner kind and warrior type, else the first look of all; nullptr
    // when there are no looks.
    const HouseParams* GetCurrentHouseParams(Enums::PlayerType playerType,
                                             Enums::WarriorType warriorType) const;

    int GetEnvironmentLength() const { return static_cast<int>(environmentSettings_.size()); }
    int CheckEnvironmentLength(int number) const {
        return number < GetEnvironmentLength() ? number : 0;
    }
    // The record, with its object loaded into CurEnvironmentPrefab (reloaded only when the
    // number changes); nullptr (logged) for a number outside the list.
    const EnvironmentSettings* GetNewEnvironmentSetting(int curNumber, bool isDaily);
    // Icon of the environment after the current one, wrapping to the first.
    std::string GetEnvironmentIcon() const;

    const GameTypeSettings& CurGameSettings() const { return curGameSettings_; }
    Engine::GameObject* CurEnvironmentPrefab() const { return curEnvironmentPrefab_.Get(); }
    int CurEnvironmentIndex() const { return curEnvironmentIndex_; }
    const std::vector<EnvironmentSettings>& Environments() const { return environmentSettings_; }
    const std::vector<EnvironmentSettings>& DailyEnvironments() const {
        return dailyEnvironmentSettings_;
    }

private:
    std::vector<GameTypeSettings> typeSettings_;
    std::vector<EnvironmentSettings> environmentSettings_;
    std::vector<EnvironmentSettings> dailyEnvironmentSettings_;
    std::map<std::string, HouseModel> houseModels_;
    EnvironmentSource environments_;
    GameTypeSettings curGameSettings_;
    Engine::Ref<Engine::GameObject> curEnvironmentPrefab_;
    int curEnvironmentIndex_ = 0;
};

// Serves "Environment/<name>" objects: a node carrying an AuthoredEnvironment with the
// scenery look of the environment file.
void RegisterEnvironmentLoader(Engine::Resources& resources);

}  // namespace Game::Levels
