#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include "core/GameApp.h"
#include "core/installers/GameSceneInstaller.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "engine/render/ColorVision.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderLibrary.h"
#include "engine/resources/Resources.h"
#include "game/GameController.h"
#include "game/art/GameMeshes.h"
#include "game/art/GameSceneDrawer.h"
#include "game/art/Palette.h"
#include "game/houses/House.h"
#include "game/houses/HouseArt.h"
#include "game/houses/Resource.h"
#include "game/items/SheepControllerAnotherVersion.h"
#include "game/levels/AuthoredComponents.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/LevelController.h"
#include "game/player/PlayerController.h"
#include "game/warriors/WarriorBase.h"
#include "tests/fixtures/ComposedGame.h"

namespace Game::Art {
namespace {

nlohmann::json ReadAsset(const std::string& name) {
    std::ifstream in(Engine::Resources::DefaultRoot() / name);
    // With exceptions turned off, a missing or malformed file gives a discarded value instead of a
    // throw, and contains() is false on that.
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
            // An unknown name gives a negative id, so the test stops here before GetMesh is asked
            // for it.
            ASSERT_GE(id, 0) << mesh;
            EXPECT_FALSE(library.GetMesh(id).Empty()) << mesh;
        }
    // An empty houseModels would skip both loops and pass with nothing checked.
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
    // The four sides of the crowded map stay four colours, and palette colours stay put.
    EXPECT_EQ(DisplayColor({0.9f, 0.8f, 0.2f, 1.0f}), kOwnerCharcoal);
    EXPECT_EQ(DisplayColor({0.3f, 0.8f, 0.3f, 1.0f}), kOwnerPlum);
    for (const glm::vec4& side : kSideColors) EXPECT_EQ(DisplayColor(side), side);
    EXPECT_EQ(DisplayColor(kOwnerGrey), kOwnerGrey);
    EXPECT_EQ(DisplayColor({0.0f, 0.0f, 0.0f, 1.0f}), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(OwnerColorForMaterial("house_blue_attack"), kOwnerBlue);
    EXPECT_EQ(OwnerColorForMaterial("tower_red"), kOwnerOrange);
    EXPECT_EQ(OwnerColorForMaterial(""), kOwnerGrey);
    // Blue and orange differ in lightness too, so they part without hue.
    auto luma = [](const glm::vec4& c) { return 0.3f * c.x + 0.59f * c.y + 0.11f * c.z; };
    EXPECT_GT(std::abs(luma(kOwnerOrange) - luma(kOwnerBlue)), 0.15f);
}

// A way is drawn in stripes of its colour and of that colour lightened (the ribbon's chevrons);
// a blocked way is black, so its stripes are black and grey. No stripe of a side's way may pass
// for one of a blocked way's, for any kind of vision.
TEST(Palette, NoSidesWayLooksBlocked) {
    auto stripes = [](const glm::vec4& way) {
        const glm::vec3 c(way);
        return std::array<glm::vec3, 2>{c, glm::mix(c, glm::vec3(1.0f), 0.45f)};
    };
    const auto blocked = stripes(WayColor({0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(blocked[0], glm::vec3(0.0f));
    using Engine::ColorVision;
    for (const glm::vec4& side : kSideColors)
        for (ColorVision v : {ColorVision::Normal, ColorVision::Protanopia,
                              ColorVision::Deuteranopia, ColorVision::Tritanopia})
            for (const glm::vec3& mine : stripes(WayColor(side)))
                for (const glm::vec3& theirs : blocked)
                    EXPECT_GE(Engine::DeltaE(Engine::SimulateColorVision(mine, v),
                                             Engine::SimulateColorVision(theirs, v)),
                              15.0f)
                        << "side " << side.x << "," << side.y << "," << side.z << " under vision "
                        << static_cast<int>(v);
}

// Each side and the neutral grey as a roof shows them under the scene's light, and the field
// they stand on: every pair stays apart for every kind of dichromacy.
TEST(Palette, EveryPairStaysApartUnderSimulatedColourBlindness) {
    const Engine::RenderFrame frame;
    const glm::vec3 light = glm::normalize(frame.lightDirection);
    const glm::vec3 lit =
        frame.ambientColor + frame.lightColor * std::max(0.0f, -light.y);  // a face looking up
    struct Swatch {
        const char* name;
        glm::vec3 color;
    };
    std::vector<Swatch> swatches = {{"blue", glm::vec3(kOwnerBlue)},
                                    {"orange", glm::vec3(kOwnerOrange)},
                                    {"charcoal", glm::vec3(kOwnerCharcoal)},
                                    {"plum", glm::vec3(kOwnerPlum)},
                                    {"neutral", glm::vec3(kOwnerGrey)}};
    for (Swatch& s : swatches) s.color = glm::min(s.color * lit, glm::vec3(1.0f));
    swatches.push_back({"field", LookFor("ground_grass", "").field});
    using Engine::ColorVision;
    for (ColorVision v : {ColorVision::Normal, ColorVision::Protanopia, ColorVision::Deuteranopia,
                          ColorVision::Tritanopia})
        for (std::size_t i = 0; i < swatches.size(); ++i)
            for (std::size_t j = i + 1; j < swatches.size(); ++j)
                EXPECT_GE(Engine::DeltaE(Engine::SimulateColorVision(swatches[i].color, v),
                                         Engine::SimulateColorVision(swatches[j].color, v)),
                          20.0f)
                    << swatches[i].name << " and " << swatches[j].name << " under vision "
                    << static_cast<int>(v);
}

TEST(ColorVision, MatchesKnownFigures) {
    // White stays white for every vision; pure red loses most of its lightness to a
    // protanope.
    for (auto v : {Engine::ColorVision::Protanopia, Engine::ColorVision::Deuteranopia,
                   Engine::ColorVision::Tritanopia}) {
        glm::vec3 w = Engine::SimulateColorVision(glm::vec3(1.0f), v);
        EXPECT_NEAR(w.x + w.y + w.z, 3.0f, 0.02f);
    }
    EXPECT_NEAR(Engine::SrgbToLab(glm::vec3(1.0f)).x, 100.0f, 0.1f);
    EXPECT_NEAR(Engine::DeltaE(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)), 176.3f, 0.5f);
    const glm::vec3 red = Engine::SimulateColorVision({1, 0, 0}, Engine::ColorVision::Protanopia);
    EXPECT_LT(Engine::SrgbToLab(red).x, Engine::SrgbToLab({1, 0, 0}).x - 10.0f);
    auto deut = [](glm::vec3 c) {
        return Engine::SimulateColorVision(c, Engine::ColorVision::Deuteranopia);
    };
    // The figures of the old four-sided palette that failed colour-blind players.
    auto prot = [](glm::vec3 c) {
        return Engine::SimulateColorVision(c, Engine::ColorVision::Protanopia);
    };
    const glm::vec3 blue(0.16f, 0.45f, 0.95f), purple(0.6f, 0.3f, 0.8f);
    const glm::vec3 yellow(0.95f, 0.85f, 0.2f), orange(0.98f, 0.55f, 0.1f);
    EXPECT_NEAR(Engine::DeltaE(deut(purple), deut(blue)), 23.0f, 1.0f);
    EXPECT_NEAR(Engine::DeltaE(deut(yellow), deut(orange)), 16.0f, 1.0f);
    EXPECT_NEAR(Engine::DeltaE(prot(purple), prot(blue)), 12.0f, 1.0f);
}

// A real level through the whole composition, drawn into a frame without any GL.
struct DrawnLevel : ::testing::Test, TestSupport::ComposedGame {
    DrawnLevel() { BuildGameMeshes(library); }
    Engine::RenderLibrary library;
};

TEST_F(DrawnLevel, ShowsBuildingsLabelsWaysAndWarriorsInFewBatches) {
    ASSERT_NE(app->GameScene(), nullptr);
    auto* level = app->GameScene()->GameController().CurrentLevel();
    ASSERT_NE(level, nullptr);
    app->GameScene()->GameController().StartLevel();
    // These 480 frames give the sides time to send warriors out; the checks below need at least
    // one on the map.
    Engine::HeadlessDriver(*world).RunFrames(60 * 8);  // eight seconds of play

    GameSceneDrawer drawer(*world, library);
    Engine::RenderFrame frame;
    drawer.Build(frame);
    // Kept as a copy, because later builds change what LastCounts returns and the checks further
    // down compare against these numbers.
    const GameSceneDrawer::Counts counts = drawer.LastCounts();
    EXPECT_EQ(counts.buildings, 4);
    EXPECT_EQ(counts.labels, 4);
    EXPECT_GE(counts.obstacles, 1);
    EXPECT_GT(counts.ways, 0) << "the computer side draws ways at once";
    ASSERT_GT(counts.warriors, 0);
    ASSERT_FALSE(frame.uiTexts.empty());
    // Labels are placed in a space 1080 wide and 1920 high, and each one's position has to fall
    // strictly inside it.
    for (const auto& t : frame.uiTexts) {
        EXPECT_GT(t.position.x, 0.0f);
        EXPECT_LT(t.position.x, 1080.0f);
        EXPECT_GT(t.position.y, 0.0f);
        EXPECT_LT(t.position.y, 1920.0f);
    }
    // Both sides' colours are on the map.
    bool blue = false, orange = false;
    // Exact comparison of floats works here because instances carry the palette constants
    // unblended.
    for (const auto& b : frame.batches)
        for (const auto& i : b.instances) {
            blue |= i.color == kOwnerBlue;
            orange |= i.color == kOwnerOrange;
        }
    EXPECT_TRUE(blue);
    EXPECT_TRUE(orange);

    // A thousand more warriors add instances, not batches: the draw calls stay put.
    const std::size_t batches = frame.batches.size();
    // The source for the copies is the first warrior with an owner in any loaded scene; those
    // without one are passed over.
    Engine::GameObject* someWarrior = nullptr;
    for (Engine::Scene* scene : world->LoadedScenes())
        for (Engine::GameObject* root : scene->RootObjects())
            for (auto* w : root->GetComponentsInChildren<Warriors::WarriorBase>())
                if (w->Owner() && !someWarrior) someWarrior = &w->GetGameObject();
    ASSERT_NE(someWarrior, nullptr);
    std::vector<Engine::GameObject*> copies;
    for (int i = 0; i < 1000; ++i) copies.push_back(&Engine::GameObject::Instantiate(*someWarrior));
    frame.Clear();
    drawer.Build(frame);
    // The world is not stepped between the two builds, so nobody arrives or dies and the
    // difference is exactly the 1000 copies.
    EXPECT_EQ(drawer.LastCounts().warriors, counts.warriors + 1000);
    EXPECT_EQ(frame.batches.size(), batches);

    // Frames with nothing new made read the last walk's list again; what went away is dropped.
    const int walks = drawer.Walks();
    for (int i = 0; i < 3; ++i) {
        frame.Clear();
        drawer.Build(frame);
    }
    EXPECT_EQ(drawer.Walks(), walks);
    // DestroyImmediate takes effect without a step, so the drawer's remembered list now holds 500
    // objects that are gone. It has to drop them itself, which leaves 500 of the copies in the
    // count.
    for (std::size_t i = 0; i < copies.size() && i < 500; ++i) world->DestroyImmediate(*copies[i]);
    frame.Clear();
    drawer.Build(frame);
    EXPECT_EQ(drawer.Walks(), walks) << "a destroyed drawable needs no walk";
    EXPECT_EQ(drawer.LastCounts().warriors, counts.warriors + 1000 - 500);
}

TEST_F(DrawnLevel, AStageChangeShowsAsParticles) {
    app->GameScene()->GameController().StartLevel();
    Engine::HeadlessDriver(*world).RunFrames(2);
    GameSceneDrawer drawer(*world, library);
    Engine::RenderFrame frame;
    // This build lets the drawer see the level as it stands. The baseline comes from the next one,
    // a frame later, so particles tied to a first build are not part of it.
    drawer.Build(frame);
    Engine::HeadlessDriver(*world).RunFrames(1);
    frame.Clear();
    drawer.Build(frame);
    const std::size_t quiet = frame.particles.size();

    Houses::House* house = nullptr;
    // The list mixes kinds of building, so the cast picks out the first House.
    for (Houses::Building* b : app->GameScene()->GameController().CurrentLevel()->Buildings())
        if (auto* h = dynamic_cast<Houses::House*>(b); h && !house) house = h;
    ASSERT_NE(house, nullptr);
    // The stage is changed on the art component directly and no frame runs before the next build,
    // so the extra particles can be put down to this call.
    house->GetComponent<Houses::HouseArt>()->UpdateHouseLevelArt(1, true);
    frame.Clear();
    drawer.Build(frame);
    EXPECT_GT(frame.particles.size(), quiet) << "the stage-up sparkles";
}

// Map items, drawn from their authored data and the herd's sheep, on a bare world.
TEST(GameSceneDrawerItems, WallsStackTheirHitPointsSheepStandOnTheirSpotsPropsBesideTheField) {
    Engine::World world;
    Engine::RenderLibrary library;
    BuildGameMeshes(library);
    Engine::GameObject& items = Engine::GameObject::Create("Items");
    Levels::WallRecord wall;
    wall.hp = 4;
    Engine::GameObject::Create("Wall", &items).AddComponent<Levels::AuthoredWall>(wall);
    Engine::GameObject::Create("Mine", &items).AddComponent<Levels::AuthoredMine>();
    Levels::SheepHerdRecord herd;
    herd.sheepsParams = {
        {{0, 0, 0}, 0.4f, true}, {{1, 0, 0}, 0.4f, true}, {{2, 0, 0}, 0.4f, false}};
    Engine::GameObject& herdObject = Engine::GameObject::Create("Herd", &items);
    auto& h = herdObject.AddComponent<Levels::AuthoredSheepHerd>(herd);
    for (int i = 0; i < 3; ++i)
        h.spots.emplace_back(Engine::GameObject::Create("Spot", &herdObject));
    // The sheep are the herd's: drawn where it puts them.
    herdObject.AddComponent<Items::SheepControllerAnotherVersion>().ApplyRecord(herd, h.spots);
    auto& env =
        Engine::GameObject::Create("Enviroment").AddComponent<Levels::AuthoredEnvironment>();
    env.ground = "ground_grass";
    env.palette = "palette_meadow";
    env.props = {"tree_round", "bush", "no_such_prop"};

    GameSceneDrawer drawer(world, library);
    Engine::RenderFrame frame;
    drawer.Build(frame);
    auto instances = [&](const char* mesh) {
        const Engine::MeshBatch* b = frame.FindBatch(library.MeshId(mesh));
        return b ? b->instances.size() : 0u;
    };
    EXPECT_EQ(instances(kWallElementMesh), 4u);
    EXPECT_EQ(instances(kMineMesh), 1u);
    EXPECT_EQ(instances(kSheepMesh), 2u) << "only the spots that hold a sheep";
    EXPECT_EQ(drawer.LastCounts().items, 4 + 1 + 2);
    ASSERT_GT(drawer.LastCounts().props, 0);
    // Props keep their places from frame to frame and stay off the playing field.
    const std::vector<Engine::MeshBatch> first = frame.batches;
    frame.Clear();
    drawer.Build(frame);
    for (const auto& name : {"prop_tree_round", "prop_bush"}) {
        const Engine::MeshBatch* b = frame.FindBatch(library.MeshId(name));
        if (!b) continue;
        for (const auto& i : b->instances) {
            glm::vec3 p(i.model[3]);
            EXPECT_TRUE(std::abs(p.x) > 11.0f || p.z > 18.5f) << p.x << "," << p.z;
        }
    }
    EXPECT_EQ(frame.InstanceCount(), [&] {
        std::size_t n = 0;
        for (const auto& b : first) n += b.instances.size();
        return n;
    }());
    // A wall that loses hit points loses rows.
    items.Child(0).GetComponent<Levels::AuthoredWall>()->data.hp = 1;
    frame.Clear();
    drawer.Build(frame);
    EXPECT_EQ(instances(kWallElementMesh), 1u);
}

// The pile's pieces are drawn while they are shown: a taken one goes once it has shrunk away.
TEST(GameSceneDrawerItems, AGoldPileShowsTheStockItHasLeft) {
    Engine::World world;
    Engine::RenderLibrary library;
    BuildGameMeshes(library);
    Engine::GameObject& node = Engine::GameObject::Create("Gold");
    // The node stays inactive until ApplyRecord has handed over the record, so the pile becomes
    // active with its stock of 3 already set.
    node.SetActive(false);
    auto& pile = node.AddComponent<Houses::Resource>();
    Levels::BuildingRecord record;
    record.buildingType = Enums::BuildingsType::Resource;
    Levels::ResourceFields fields;
    fields.amountOfResources = 3;
    record.details = fields;
    pile.ApplyRecord(record);
    node.SetActive(true);

    GameSceneDrawer drawer(world, library);
    Engine::RenderFrame frame;
    auto pieces = [&] {
        frame.Clear();
        drawer.Build(frame);
        const Engine::MeshBatch* b = frame.FindBatch(library.MeshId(kGoldPieceMesh));
        return b ? b->instances.size() : 0u;
    };
    EXPECT_EQ(pieces(), 3u);
    // Only the piece's own object is switched off, so the drop from 3 to 2 shows that the drawer
    // follows what is visible.
    pile.AllGoldPieces().back()->SetActive(false);
    EXPECT_EQ(pieces(), 2u);
}

}  // namespace
}  // namespace Game::Art

namespace Game::Art {
namespace {

// The computer takes the player's house on this map when the player does nothing; a moment
// later nothing of the player's colour may be left on it. It once kept a blue fragment: hits
// queued while nothing drew (a screenshot run, a lost web context) came out at once, in the
// colour the house had when it was hit.
bool IsHumans(const Houses::Building& b) {
    return b.OwnerPtr() && b.OwnerPtr()->PlayerType() == Enums::PlayerType::Player;
}

TEST_F(DrawnLevel, ACapturedHouseKeepsNothingOfTheFormerOwnersColour) {
    app->GameScene()->GameController().StartLevel();
    Houses::House* mine = nullptr;
    for (Houses::Building* b : app->GameScene()->GameController().CurrentLevel()->Buildings())
        if (auto* h = dynamic_cast<Houses::House*>(b); h && IsHumans(*h) && !mine) mine = h;
    ASSERT_NE(mine, nullptr);
    int frames = 0;
    while (IsHumans(*mine) && frames < 60 * 90) RunFrames(1), ++frames;
    ASSERT_FALSE(IsHumans(*mine)) << "no capture in 90 s";
    RunFrames(60);

    GameSceneDrawer drawer(*world, library);
    Engine::RenderFrame frame;
    drawer.Build(frame);
    const glm::vec3 at = mine->GetTransform().Position();
    auto near = [&](const glm::vec3& p) {
        return glm::distance(glm::vec2(p.x, p.z), glm::vec2(at.x, at.z)) < 1.6f && p.y > 0.3f;
    };
    std::vector<int> warriorMeshes;
    for (int t = 0; t < 4; ++t) warriorMeshes.push_back(library.MeshId(WarriorMeshName(t)));
    for (const auto& b : frame.batches) {
        if (std::find(warriorMeshes.begin(), warriorMeshes.end(), b.meshId) != warriorMeshes.end())
            continue;
        for (const auto& i : b.instances)
            EXPECT_FALSE(near(glm::vec3(i.model[3])) && glm::vec3(i.color) == glm::vec3(kOwnerBlue))
                << "mesh " << b.meshId << " in blue on the captured house";
    }
    for (const auto& p : frame.particles)
        EXPECT_FALSE(near(p.position) && glm::vec3(p.color) == glm::vec3(kOwnerBlue))
            << "a blue particle at " << p.position.y << " over the captured house";
}

}  // namespace
}  // namespace Game::Art
