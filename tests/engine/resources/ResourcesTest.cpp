/*
 * Tests Resources against a temporary asset folder. Text and JSON are looked up by a path without
 * extension below the root. Templates come from a registered builder, an existing object or a
 * loader chosen by path prefix; builders and loaders run on the first LoadTemplate, and the result
 * is kept for later calls. Templates stay inactive in the world's template scene, and Instantiate
 * makes live copies from them. Failures give nullopt or null plus a log entry, so the tests
 * capture the log and count template roots.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesJson.h"
#include "engine/util/Log.h"
#include "tests/fixtures/TempDir.h"

using namespace Engine;

namespace {

// Tells a dormant template from a live copy: value must survive Instantiate, while awakes counts
// Awake calls and so stays 0 on a template.
struct Marker : Component {
    int value = 0;
    int awakes = 0;
    explicit Marker(int v = 0) : value(v) {}
    void Awake() override { ++awakes; }
};

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() : resources(world, dir / "assets") {
        WriteFile(dir / "assets/LevelsContainer.json", R"({"levels":["LevelView 1"]})");
        WriteFile(dir / "assets/Levels/LevelView 1.json", R"({"houses":["A","B"]})");
        // Cut off after the colon so that parsing fails, although the file exists and is still
        // listed.
        WriteFile(dir / "assets/Levels/LevelView 2.json", R"({"houses":)");
        WriteFile(dir / "assets/Levels/Notes.txt", "plain text");
        WriteFile(dir / "assets/Levels/Both.json", "json wins");
        WriteFile(dir / "assets/Levels/Both.txt", "txt loses");
        WriteFile(dir / "assets/Levels/image.png", "not an asset");
        WriteFile(dir / "assets/Levels/Sub/Deep.json", "{}");
        // Lies next to assets, so "../secret" names a real file and a null result cannot be put
        // down to a missing one.
        WriteFile(dir / "secret.json", "outside the root");
    }

    // The order matters: resources is constructed from world and dir, so it must be declared after
    // them, and it is destroyed first.
    TempDir dir;
    World world;
    Resources resources;
};

}  // namespace

TEST_F(ResourcesTest, TextByPathWithoutExtension) {
    EXPECT_EQ(resources.LoadText("LevelsContainer"), R"({"levels":["LevelView 1"]})");
    EXPECT_EQ(resources.LoadText("Levels/Notes"), "plain text");
    EXPECT_EQ(resources.LoadText("Levels/Both"), "json wins");
    EXPECT_TRUE(resources.Exists("Levels/Sub/Deep"));

    LogCapture log;
    EXPECT_EQ(resources.LoadText("Levels/LevelView 99"), std::nullopt);
    // The image exists, but .png is not an extension that is looked up. A folder does not count as
    // a resource either.
    EXPECT_EQ(resources.LoadText("Levels/image"), std::nullopt);
    EXPECT_FALSE(resources.Exists("Levels"));
    EXPECT_TRUE(log.Contains("no resource \"Levels/LevelView 99\"", LogLevel::Warning));
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
    // "Levels/.." only leads back to the root, yet it is refused like the paths that climb above
    // it, and so are an absolute and an empty path.
    for (const char* path : {"../secret", "Levels/../../secret", "Levels/..", "/etc/passwd", ""}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_EQ(resources.LoadText(path), std::nullopt);
        EXPECT_EQ(resources.LoadTemplate(path), nullptr);
        EXPECT_TRUE(log.Contains("refused path", LogLevel::Error));
    }
    EXPECT_TRUE(resources.List("..").empty());
    // Dots inside a name are not a way out.
    WriteFile(dir / "assets/Levels/..dots.json", "ok");
    EXPECT_EQ(resources.LoadText("Levels/..dots"), "ok");
}

TEST_F(ResourcesTest, JsonByPath) {
    auto level = LoadJson(resources, "Levels/LevelView 1");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ((*level)["houses"].size(), 2u);

    LogCapture log;
    EXPECT_EQ(LoadJson(resources, "Levels/LevelView 2"), std::nullopt);
    EXPECT_TRUE(log.Contains("LevelView 2.json is not valid JSON", LogLevel::Error));
    // A missing file and a broken one both read as nullopt; neither throws to the caller.
    EXPECT_EQ(LoadJson(resources, "Levels/Missing"), std::nullopt);
}

TEST_F(ResourcesTest, ListNamesTheAssetsOfAFolder) {
    // Names come without extension and in order. Both appears once despite its two files,
    // LevelView 2 is listed because contents are not parsed, and the image and the Sub folder are
    // left out.
    EXPECT_EQ(resources.List("Levels"),
              (std::vector<std::string>{"Levels/Both", "Levels/LevelView 1", "Levels/LevelView 2",
                                        "Levels/Notes"}));
    // The empty path, refused by LoadText, means the root folder here. Levels is absent because
    // subfolders are not entered.
    EXPECT_EQ(resources.List(""), std::vector<std::string>{"LevelsContainer"});
    EXPECT_TRUE(resources.List("Nowhere").empty());
}

TEST_F(ResourcesTest, CodeTemplateIsBuiltOnceOnFirstUseAndStaysDormant) {
    int builds = 0;
    // The builder runs later, inside LoadTemplate, and captures by reference, so builds and world
    // must still exist at that time.
    resources.RegisterTemplate("Prefabs/HouseUiView", [&](GameObject& root) {
        ++builds;
        root.AddComponent<Marker>(7);
        world.CreateGameObject("Label", &root).AddComponent<Marker>(8);
    });
    EXPECT_EQ(builds, 0);

    GameObject* prefab = resources.LoadTemplate("Prefabs/HouseUiView");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(resources.LoadTemplate("Prefabs/HouseUiView"), prefab);
    EXPECT_EQ(builds, 1);
    // The root is named after the last part of the path.
    EXPECT_EQ(prefab->Name(), "HouseUiView");
    EXPECT_EQ(prefab->GetScene(), &world.TemplateScene());
    EXPECT_FALSE(prefab->ActiveInHierarchy());
    EXPECT_EQ(prefab->GetComponent<Marker>()->awakes, 0);

    GameObject& a = GameObject::Instantiate(*prefab);
    GameObject& b = GameObject::Instantiate(*prefab);
    world.Step(1.0 / 60.0);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.GetScene(), &world.ActiveScene());
    EXPECT_TRUE(a.ActiveInHierarchy());
    ASSERT_EQ(a.ChildCount(), 1u);
    EXPECT_EQ(a.Child(0).GetComponent<Marker>()->value, 8);
    EXPECT_EQ(a.GetComponent<Marker>()->awakes, 1);
    EXPECT_EQ(prefab->GetComponent<Marker>()->awakes, 0);
    // The template has this name too, but Find passes over it and returns the first instance.
    EXPECT_EQ(world.Find("HouseUiView"), &a);

    // Destroying an instance leaves the template; re-registering replaces it.
    GameObject::Destroy(a);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(resources.LoadTemplate("Prefabs/HouseUiView"), prefab);
    // Registering a path again drops the template kept for it, so the next load runs the new
    // builder. The old prefab pointer is not used after this.
    resources.RegisterTemplate("Prefabs/HouseUiView", [](GameObject& root) { root.SetTag("New"); });
    GameObject* replaced = resources.LoadTemplate("Prefabs/HouseUiView");
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->Tag(), "New");
}

TEST_F(ResourcesTest, ExistingObjectCanBeRegisteredAsTemplate) {
    GameObject& made = world.CreateTemplate("Broadcaster");
    resources.RegisterTemplate("Prefabs/MonoEventsBroadcaster", made);
    EXPECT_EQ(resources.LoadTemplate("Prefabs/MonoEventsBroadcaster"), &made);

    // Registration does not keep the object alive. LoadTemplate must notice that it is gone and
    // return null instead of a dangling pointer.
    world.DestroyImmediate(made);
    LogCapture log;
    EXPECT_EQ(resources.LoadTemplate("Prefabs/MonoEventsBroadcaster"), nullptr);
    EXPECT_TRUE(log.Contains("no template", LogLevel::Warning));
}

TEST_F(ResourcesTest, FailingBuilderIsReportedAndRetriedLater) {
    bool fail = true;
    resources.RegisterTemplate("Prefabs/Armagedon", [&](GameObject& root) {
        // Adds a child before throwing, so that the failure leaves a partly built tree to remove.
        world.CreateGameObject("Half", &root);
        if (fail) throw std::runtime_error("no mesh");
    });
    const std::size_t roots = world.TemplateScene().RootCount();
    LogCapture log;
    EXPECT_EQ(resources.LoadTemplate("Prefabs/Armagedon"), nullptr);
    EXPECT_TRUE(log.Contains("\"Prefabs/Armagedon\" failed (it threw: no mesh)", LogLevel::Error));
    EXPECT_EQ(world.TemplateScene().RootCount(), roots);  // the half-built tree is gone

    fail = false;
    // A failure is not remembered: the same builder runs again and now succeeds, because it reads
    // fail by reference.
    EXPECT_NE(resources.LoadTemplate("Prefabs/Armagedon"), nullptr);
}

TEST_F(ResourcesTest, LoadersTurnAssetsUnderAPrefixIntoTemplates) {
    int loads = 0;
    RegisterJsonLoader(resources, "Levels/", [&](const nlohmann::json& asset, GameObject& root) {
        ++loads;
        // at() throws when the key is absent, which LoadTemplate reports as a failed build.
        for (const auto& house : asset.at("houses"))
            world.CreateGameObject(house.get<std::string>(), &root);
        return true;
    });
    resources.RegisterLoader("Levels/Sub/", [](std::string_view path, GameObject& root) {
        root.SetTag(std::string(path));
        return true;
    });

    GameObject* level = resources.LoadTemplate("Levels/LevelView 1");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "LevelView 1");
    ASSERT_EQ(level->ChildCount(), 2u);
    EXPECT_EQ(level->Child(1).Name(), "B");
    EXPECT_EQ(resources.LoadTemplate("Levels/LevelView 1"), level);
    EXPECT_EQ(loads, 1);
    GameObject& copy = GameObject::Instantiate(*level);
    EXPECT_EQ(copy.ChildCount(), 2u);
    EXPECT_TRUE(copy.Child(0).ActiveInHierarchy());

    // Both prefixes match this path. Deep.json holds {}, on which the "Levels/" loader would throw
    // for want of houses, so choosing the wrong loader would give null here.
    GameObject* deep = resources.LoadTemplate("Levels/Sub/Deep");  // the longer prefix wins
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->Tag(), "Levels/Sub/Deep");
}

TEST_F(ResourcesTest, LoaderFailuresAndMissingAssetsReadAsNone) {
    RegisterJsonLoader(resources, "Levels/", [](const nlohmann::json& asset, GameObject& root) {
        // Text.json is valid JSON and gets as far as this loader. Without this check at() would
        // throw on a string, and the log would report a throw instead of a loader that built
        // nothing.
        if (asset.is_string()) return false;
        return asset.at("houses").size() > 5;  // throws on assets without houses
    });
    WriteFile(dir / "assets/Levels/Text.json", R"("just a string")");
    WriteFile(dir / "assets/Levels/NoHouses.json", "{}");
    // The cases fail at successive points: no file, text that does not parse, a loader returning
    // false, a loader that throws, and last a path with neither builder nor matching loader, hence
    // "no template" rather than "no resource".
    const struct {
        const char* path;
        const char* log;
        LogLevel level;
    } cases[] = {
        {"Levels/Missing", "no resource \"Levels/Missing\"", LogLevel::Warning},
        {"Levels/LevelView 2", "not valid JSON", LogLevel::Error},
        {"Levels/Text", "\"Levels/Text\" failed (its loader built nothing)", LogLevel::Error},
        {"Levels/NoHouses", "\"Levels/NoHouses\" failed (it threw", LogLevel::Error},
        {"Environment/env_green", "no template \"Environment/env_green\"", LogLevel::Warning},
    };
    const std::size_t roots = world.TemplateScene().RootCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_EQ(resources.LoadTemplate(c.path), nullptr);
        EXPECT_TRUE(log.Contains(c.log, c.level));
    }
    // Compared once after the loop, since a root left behind by any of the cases would raise the
    // count.
    EXPECT_EQ(world.TemplateScene().RootCount(), roots);
}
