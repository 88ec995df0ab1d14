#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/GameApp.h"
#include "core/installers/GameSceneInstaller.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "engine/resources/Resources.h"
#include "game/GameController.h"
#include "game/art/GameMeshes.h"
#include "game/art/GameSceneDrawer.h"
#include "game/art/Palette.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/LevelController.h"
#include "game/warriors/WarriorBase.h"

namespace Game::Art {
namespace {

nlohmann::json ReadAsset(const std::string& name) {
    std::ifstream in(Engine::Resources::DefaultRoot() / name);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(GameMeshes, EveryMeshTheDataNamesIsBuilt) {
    Engine::RenderLibrary library;
    BuildGameMeshes(library);
    nlohmann::json settings = ReadAsset("LevelsSetting.json");
    ASSERT_TRUE(settings.contains("houseModels"));
    int named = 0;
    for (const auto& [model, fields] : settings["houseModels"].items())
        for (const auto& mesh : fields["meshes"]) {
            ++named;
            int id = library.MeshId(mesh.get<std::string>());
            ASSERT_GE(id, 0) << mesh;
            EXPECT_FALSE(library.GetMesh(id).Empty()) << mesh;
        }
    EXPECT_GT(named, 0);
    for (const auto& env : settings["environmentSettings"]) {
        nlohmann::json look = ReadAsset("Environment/" + env.get<std::string>() + ".json");
        EXPECT_GE(library.MeshId(look.value("smallObstacleMesh", "")), 0) << env;
        EXPECT_GE(library.MeshId(look.value("bigObstacleMesh", "")), 0) << env;
    }
}

TEST(Palette, SidesStayApartAndBlockedWaysStayBlack) {
    // The maps' own side colours.
    EXPECT_EQ(DisplayColor({0.2f, 0.55f, 1.0f, 1.0f}), kOwnerBlue);
    EXPECT_EQ(DisplayColor({0.9f, 0.25f, 0.2f, 1.0f}), kOwnerOrange);
    EXPECT_EQ(DisplayColor({0.6f, 0.6f, 0.6f, 1.0f}), kOwnerGrey);
    EXPECT_EQ(DisplayColor({0.0f, 0.0f, 0.0f, 1.0f}), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(OwnerColorForMaterial("house_blue_attack"), kOwnerBlue);
    EXPECT_EQ(OwnerColorForMaterial("tower_red"), kOwnerOrange);
    EXPECT_EQ(OwnerColorForMaterial(""), kOwnerGrey);
    // Blue and orange differ in lightness too, so they part without hue.
    auto luma = [](const glm::vec4& c) { return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z; };
    EXPECT_GT(std::abs(luma(kOwnerOrange) - luma(kOwnerBlue)), 0.15f);
}

// A real level through the whole composition, drawn into a frame without any GL.
struct DrawnLevel : ::testing::Test {
    DrawnLevel() {
        Other::ChangedConstants::ResetStatics();
        world = std::make_unique<Engine::World>();
        Core::GameAppOptions options;
        Engine::Preferences seed(std::make_unique<Engine::MemoryPreferencesStorage>());
        seed.SetString(
            "PlayerData",
            R"({"LevelIndex":3,"DailyLevelIndex":0,"Money":0,"AmountOfBombs":0,"curGameType":0,"curEnvironmentNumber":0})");
        options.preferences = std::make_unique<Engine::Preferences>(
            std::make_unique<Engine::MemoryPreferencesStorage>(seed.Serialize()));
        options.services.providers = Tolvek::ProviderKind::Mock;
        app = std::make_unique<Core::GameApp>(*world, std::move(options));
        app->Start();
        Engine::HeadlessDriver(*world).RunFrames(10);
        BuildGameMeshes(library);
    }
    ~DrawnLevel() override {
        app.reset();
        world.reset();
        Other::ChangedConstants::ResetStatics();
    }

    std::unique_ptr<Engine::World> world;
    std::unique_ptr<Core::GameApp> app;
    Engine::RenderLibrary library;
};

TEST_F(DrawnLevel, ShowsBuildingsLabelsWaysAndWarriorsInFewBatches) {
    ASSERT_NE(app->GameScene(), nullptr);
    auto* level = app->GameScene()->GameController().CurrentLevel();
    ASSERT_NE(level, nullptr);
    app->GameScene()->GameController().StartLevel();
    Engine::HeadlessDriver(*world).RunFrames(60 * 8);  // eight seconds of play

    GameSceneDrawer drawer(*world, library);
    Engine::RenderFrame frame;
    drawer.Build(frame);
    const GameSceneDrawer::Counts counts = drawer.LastCounts();
    EXPECT_EQ(counts.buildings, 4);
    EXPECT_EQ(counts.labels, 4);
    EXPECT_GE(counts.obstacles, 1);
    EXPECT_GT(counts.ways, 0) << "the computer side draws ways at once";
    ASSERT_GT(counts.warriors, 0);
    ASSERT_FALSE(frame.uiTexts.empty());
    for (const auto& t : frame.uiTexts) {
        EXPECT_GT(t.position.x, 0.0f);
        EXPECT_LT(t.position.x, 1080.0f);
        EXPECT_GT(t.position.y, 0.0f);
        EXPECT_LT(t.position.y, 1920.0f);
    }
    // Both sides' colours are on the map.
    bool blue = false, orange = false;
    for (const auto& b : frame.batches)
        for (const auto& i : b.instances) {
            blue |= i.color == kOwnerBlue;
            orange |= i.color == kOwnerOrange;
        }
    EXPECT_TRUE(blue);
    EXPECT_TRUE(orange);

    // A thousand more warriors add instances, not batches: the draw calls stay put.
    const std::size_t batches = frame.batches.size();
    Engine::GameObject* someWarrior = nullptr;
    for (Engine::Scene* scene : world->LoadedScenes())
        for (Engine::GameObject* root : scene->RootObjects())
            for (auto* w : root->GetComponentsInChildren<Warriors::WarriorBase>())
                if (w->Owner() && !someWarrior) someWarrior = &w->GetGameObject();
    ASSERT_NE(someWarrior, nullptr);
    for (int i = 0; i < 1000; ++i) Engine::GameObject::Instantiate(*someWarrior);
    frame.Clear();
    drawer.Build(frame);
    EXPECT_EQ(drawer.LastCounts().warriors, counts.warriors + 1000);
    EXPECT_EQ(frame.batches.size(), batches);
}

}  // namespace
}  // namespace Game::Art
