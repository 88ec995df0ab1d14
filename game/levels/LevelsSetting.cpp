/*
 * Reads the house and environment settings from JSON, checks them, and answers which house
 * parameters and which scenery apply at the moment. FromResources builds the object; Initialize
 * then copies the house model data into the houses, and SetStartSettings copies one game type into
 * curGameSettings_, where GetCurrentHouseParams looks. That order is needed because both steps
 * copy by value. Environments run beside this: GetNewEnvironmentSetting sets the current index and
 * prefab, and GetEnvironmentIcon reads the index. The loader registered at the end builds the
 * objects that serve as environment prefabs.
 */
#include "game/levels/LevelsSetting.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesJson.h"
#include "engine/util/Log.h"
#include "game/levels/AuthoredComponents.h"
#include "game/levels/MapReader.h"

namespace Game::Levels {
namespace {

using nlohmann::json;

void LogErrors(const std::string& file, const std::vector<MapError>& errors) {
    for (const MapError& e : errors) Engine::Log::Error(file + ": " + e.path + ": " + e.message);
}

// Gives the log the real file name when there is one, and otherwise the resource path.
std::string FileName(const Engine::Resources& resources, const std::string& path) {
    auto file = resources.FilePath(path);
    return file ? file->string() : path;
}

// errors must be empty on entry, because an error already in it makes a good environment fail too.
// Both callers pass a fresh vector.
std::optional<EnvironmentSettings> ReadEnvironment(const json& j, std::vector<MapError>& errors) {
    ObjectReader r(j, "", errors);
    EnvironmentSettings e;
    e.environmentName = r.RequiredString("environmentName");
    e.price = r.Int("price", 0, 0, 1000000);
    e.smallObstacleMesh = r.RequiredString("smallObstacleMesh");
    e.bigObstacleMesh = r.RequiredString("bigObstacleMesh");
    e.environmentMaterial = r.RequiredString("environmentMaterial");
    e.spriteIcon = r.RequiredString("spriteIcon");
    // The results of these three reads are dropped because EnvironmentSettings does not carry
    // them. RegisterEnvironmentLoader takes the same fields from the JSON itself when it builds
    // the object.
    r.String("ground");
    r.String("palette");
    r.Field("props");
    r.Finish();
    if (!errors.empty()) return std::nullopt;
    return e;
}

}  // namespace

LevelsSetting::LevelsSetting(std::vector<GameTypeSettings> typeSettings,
                             std::vector<EnvironmentSettings> environmentSettings,
                             std::vector<EnvironmentSettings> dailyEnvironmentSettings,
                             std::map<std::string, HouseModel> houseModels,
                             EnvironmentSource environments)
    : typeSettings_(std::move(typeSettings)),
      environmentSettings_(std::move(environmentSettings)),
      dailyEnvironmentSettings_(std::move(dailyEnvironmentSettings)),
      houseModels_(std::move(houseModels)),
      environments_(std::move(environments)) {}

// Fills the houses of typeSettings_ with the data of the model their housePrefab names. It also
// clears the current settings, so SetStartSettings has to be called after it, and again after a
// repeated call.
void LevelsSetting::Initialize() {
    curGameSettings_ = GameTypeSettings{};
    for (GameTypeSettings& type : typeSettings_)
        for (PlayerSettings& player : type.playerSettings)
            for (HouseParams& house : player.curTypeHouses) {
                house.gameTypeHouse = type.gameType;
                auto it = houseModels_.find(house.housePrefab);
                if (it == houseModels_.end()) {
                    Engine::Log::Error("LevelsSetting: no house model \"" + house.housePrefab +
                                       "\"");
                    // The house stays in the list with its game type set and its model fields
                    // untouched.
                    continue;
                }
                const HouseModel& model = it->second;
                house.spawnPosition = model.spawnPosition;
                house.wayPosition = model.wayPosition;
                house.uiPositionStep = model.uiPositionStep;
                house.uiPosition = model.uiPosition;
                house.hitColliderPos = model.hitColliderPos;
                house.hitAngle = model.hitAngle;
                house.variableParticleExist = model.variableParticleExist;
                house.meshesByLevelHouse = model.meshesByLevelHouse;
            }
}

// Copies the matching type into the current settings, so later changes to typeSettings_ do not
// show there. Without a match the earlier settings stay in force, and if two entries share a game
// type the later one wins, since the loop runs on.
void LevelsSetting::SetStartSettings(Enums::GameSettingType gameType) {
    for (const GameTypeSettings& type : typeSettings_) {
        if (type.gameType != gameType) continue;
        curGameSettings_.envoirement = type.envoirement;
        curGameSettings_.gameType = type.gameType;
        for (std::size_t j = 0; j < curGameSettings_.playerSettings.size(); ++j) {
            curGameSettings_.playerSettings[j].playerType = type.playerSettings[j].playerType;
            curGameSettings_.playerSettings[j].curTypeHouses = type.playerSettings[j].curTypeHouses;
        }
    }
}

// Looks for the first house of that player that spawns the wanted warrior. The pointer leads into
// curGameSettings_, so it should not be kept across Initialize or SetStartSettings, which
// overwrite the houses there.
const HouseParams* LevelsSetting::GetCurrentHouseParams(Enums::PlayerType playerType,
                                                        Enums::WarriorType warriorType) const {
    for (const PlayerSettings& player : curGameSettings_.playerSettings) {
        if (player.playerType != playerType) continue;
        for (const HouseParams& house : player.curTypeHouses)
            if (house.spawnedWarriorType == warriorType) return &house;
    }
    // With no match the first house of slot 0 stands in, whatever player type that slot has. The
    // result is null only when slot 0 has no houses.
    const auto& first = curGameSettings_.playerSettings[0].curTypeHouses;
    return first.empty() ? nullptr : &first.front();
}

// Returns the settings of the chosen environment and loads its prefab into curEnvironmentPrefab_.
// The settings can be returned even when the prefab stays null, so a caller has to check both.
const EnvironmentSettings* LevelsSetting::GetNewEnvironmentSetting(int curNumber, bool isDaily) {
    if (isDaily) {
        // The index changes even if the daily list turns out empty, and the prefab is cleared
        // then, so no earlier scenery remains current. curNumber plays no part in the daily case.
        curEnvironmentIndex_ = kDailyEnvironmentIndex;
        if (dailyEnvironmentSettings_.empty()) {
            curEnvironmentPrefab_.Reset();
            Engine::Log::Error("LevelsSetting: there is no daily environment");
            return nullptr;
        }
        const EnvironmentSettings& daily = dailyEnvironmentSettings_.front();
        curEnvironmentPrefab_.Reset(environments_ ? environments_(PATH + daily.environmentName)
                                                  : nullptr);
        return &daily;
    }
    // A number outside the list leaves the current index and prefab as they were.
    if (curNumber < 0 || curNumber >= GetEnvironmentLength()) {
        Engine::Log::Error("LevelsSetting: environment " + std::to_string(curNumber) +
                           " is outside the list of " + std::to_string(GetEnvironmentLength()));
        return nullptr;
    }
    const EnvironmentSettings& settings = environmentSettings_[static_cast<std::size_t>(curNumber)];
    // Asking for the same number again reuses the prefab. An empty reference is loaded anew even
    // for an unchanged number, so a failed load gets another try.
    if (!curEnvironmentPrefab_ || curNumber != curEnvironmentIndex_) {
        curEnvironmentIndex_ = curNumber;
        curEnvironmentPrefab_.Reset(environments_ ? environments_(PATH + settings.environmentName)
                                                  : nullptr);
    }
    return &settings;
}

// Gives the icon of the environment after the current one, going back to the first at the end.
// With 4 environments, index 1 gives the icon of entry 2 and index 3 that of entry 0. A negative
// index also gives the first icon, and an empty list gives an empty string.
std::string LevelsSetting::GetEnvironmentIcon() const {
    if (environmentSettings_.empty()) return {};
    const std::size_t next = static_cast<std::size_t>(curEnvironmentIndex_) + 1;
    return (curEnvironmentIndex_ >= 0 && next < environmentSettings_.size()
                ? environmentSettings_[next]
                : environmentSettings_.front())
        .spriteIcon;
}

// Gathers the problems of the whole asset before giving up, so one run can report them together. A
// problem in the asset itself yields nullopt, while a bad environment file only costs its own
// entry. Initialize is not called here and is left to the caller.
std::optional<LevelsSetting> LevelsSetting::FromResources(Engine::Resources& resources) {
    std::optional<json> asset = Engine::LoadJson(resources, "LevelsSetting");
    if (!asset) return std::nullopt;
    std::vector<MapError> errors;
    ObjectReader r(*asset, "", errors);

    // The models are read before the game types because each house name is checked against them.
    std::map<std::string, HouseModel> models;
    if (const json* table = r.Field("houseModels"); table && table->is_object()) {
        for (auto it = table->begin(); it != table->end(); ++it) {
            ObjectReader m(*it, "/houseModels/" + it.key(), errors);
            HouseModel model;
            // The model's own initial value is passed as the default, so the defaults stay in one
            // place, the HouseModel type.
            model.spawnPosition = m.Vec3("spawnPoint", model.spawnPosition);
            model.wayPosition = m.Vec3("wayPoint", model.wayPosition);
            model.uiPositionStep = m.Vec3("labelStep", model.uiPositionStep);
            model.uiPosition = m.Vec3("labelPoint", model.uiPosition);
            model.hitColliderPos = m.Vec3("hitColliderPos", model.hitColliderPos);
            model.hitAngle = m.Vec3("hitAngle", model.hitAngle);
            model.variableParticleExist = m.Bool("variableParticle", false);
            m.Array("meshes", [&](const json& mesh, const std::string& path) {
                if (mesh.is_string())
                    model.meshesByLevelHouse.push_back(mesh.get<std::string>());
                else
                    errors.push_back({path, "must be a mesh name"});
            });
            // Elements that are not strings were not added, so a list of 3 with one number in it
            // reports both the bad element and the wrong count.
            if (model.meshesByLevelHouse.size() != 3)
                m.Error("meshes", "a house model needs 3 stage meshes");
            m.Finish();
            models[it.key()] = std::move(model);
        }
    } else {
        r.Error("houseModels", "is required: an object of house models");
    }

    std::vector<GameTypeSettings> types;
    r.Array("typeSettings", [&](const json& tj, const std::string& tp) {
        ObjectReader t(tj, tp, errors);
        GameTypeSettings type;
        type.gameType = t.RequiredEnum<Enums::GameSettingType>(
            "gameType", Enums::ParseGameSettingType, "Military, Zombie, Ships");
        type.envoirement = t.String("envoirement");
        std::size_t count = 0;
        t.Array("playerSettings", [&](const json& pj, const std::string& pp) {
            ObjectReader p(pj, pp, errors);
            PlayerSettings player;
            player.playerType = p.RequiredEnum<Enums::PlayerType>(
                "playerType", Enums::ParsePlayerType, "Player, AI, Neutral");
            p.Array("houses", [&](const json& hj, const std::string& hp) {
                ObjectReader h(hj, hp, errors);
                HouseParams house;
                house.spawnedWarriorType = h.RequiredEnum<Enums::WarriorType>(
                    "spawnedWarriorType", Enums::ParseWarriorType,
                    "Default, Attack, Defense, Universal");
                house.housePrefab = h.RequiredString("housePrefab");
                // An empty name is left to RequiredString, which keeps this check from adding a
                // second message about a name that is not there.
                if (!house.housePrefab.empty() && !models.count(house.housePrefab))
                    h.Error("housePrefab", "\"" + house.housePrefab + "\" names no house model");
                h.Finish();
                player.curTypeHouses.push_back(std::move(house));
            });
            p.Finish();
            // Entries beyond the available slots are counted but not stored. A fourth entry thus
            // brings count to 4 and fails the check below without writing past the end.
            if (count < type.playerSettings.size()) type.playerSettings[count] = std::move(player);
            ++count;
        });
        if (count != 3) t.Error("playerSettings", "needs exactly 3 entries");
        t.Finish();
        types.push_back(std::move(type));
    });

    // Reads one list of environment names and loads the file behind each. An entry left out moves
    // the later ones forward: if the second of three fails, the third gets number 1 in
    // GetNewEnvironmentSetting.
    auto environments = [&](const char* key) {
        std::vector<EnvironmentSettings> list;
        r.Array(key, [&](const json& name, const std::string& path) {
            if (!name.is_string()) {
                errors.push_back({path, "must be an environment name"});
                return;
            }
            const std::string resource = PATH + name.get<std::string>();
            std::optional<json> env = Engine::LoadJson(resources, resource);
            // A separate vector keeps problems of an environment file out of errors, where they
            // would reject the whole asset. It also gives ReadEnvironment the empty vector it
            // needs.
            std::vector<MapError> envErrors;
            // When the file cannot be loaded, envErrors stays empty and the missing settings alone
            // lead to the message that the environment is left out.
            std::optional<EnvironmentSettings> settings =
                env ? ReadEnvironment(*env, envErrors) : std::nullopt;
            // The names must agree because GetNewEnvironmentSetting builds the prefab path from
            // environmentName; with a different name it would ask for another resource than the
            // one read here.
            if (settings && settings->environmentName != name.get<std::string>())
                envErrors.push_back({"/environmentName", "differs from the file's name"});
            LogErrors(FileName(resources, resource), envErrors);
            if (settings && envErrors.empty())
                list.push_back(std::move(*settings));
            else
                Engine::Log::Error("LevelsSetting: environment \"" + name.get<std::string>() +
                                   "\" is left out");
        });
        return list;
    };
    std::vector<EnvironmentSettings> regular = environments("environmentSettings");
    std::vector<EnvironmentSettings> daily = environments("dailyEnvironmentSettings");
    r.Finish();
    // This comes after the environment lists are read, so a rejected asset has still had its
    // environment problems logged.
    if (!errors.empty()) {
        LogErrors(FileName(resources, "LevelsSetting"), errors);
        return std::nullopt;
    }
    // The environment source holds resources by reference, so resources must outlive the returned
    // settings.
    return LevelsSetting(
        std::move(types), std::move(regular), std::move(daily), std::move(models),
        [&resources](const std::string& path) { return resources.LoadTemplate(path); });
}

// Registers the builder for resources under PATH. It checks the JSON with ReadEnvironment again,
// since it gets the raw asset and not the settings FromResources made. On problems it logs them
// under the root's name and returns false before adding a component.
void RegisterEnvironmentLoader(Engine::Resources& resources) {
    Engine::RegisterJsonLoader(
        resources, LevelsSetting::PATH, [](const json& asset, Engine::GameObject& root) {
            std::vector<MapError> errors;
            if (!ReadEnvironment(asset, errors)) {
                LogErrors(root.Name(), errors);
                return false;
            }
            // at() finds its key here because ReadEnvironment has already required
            // environmentName.
            AuthoredEnvironment& env = root.AddComponent<AuthoredEnvironment>(
                asset.at("environmentName").get<std::string>());
            env.ground = asset.value("ground", "");
            env.palette = asset.value("palette", "");
            // Props are optional: a value that is not an array is passed over, and so are elements
            // that are not strings.
            if (auto props = asset.find("props"); props != asset.end() && props->is_array())
                for (const json& prop : *props)
                    if (prop.is_string()) env.props.push_back(prop.get<std::string>());
            return true;
        });
}

}  // namespace Game::Levels
