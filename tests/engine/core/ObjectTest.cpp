/*
 * Builds small object trees and scenes in a world and checks what can be found, copied and
 * destroyed in them. Health counts its own Awake calls, which shows whether its object has ever
 * been active, and Wiring holds references that copying has to redirect. A destroy request takes
 * effect at the end of a frame, so the tests step the world before they look for the result. A Ref
 * turns false once its target is gone, and the tests use that to prove destruction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/util/Log.h"

namespace Engine {
namespace {

class Health : public Component {
public:
    int value = 10;
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

// Refers to parts of its own tree and to something outside it.
class Wiring : public Component {
public:
    Ref<GameObject> part;
    Ref<Health> partHealth;
    std::vector<Ref<Health>> all;
    Ref<GameObject> outside;
};

class NotCopyable : public Component {
public:
    NotCopyable() = default;
    // Without a copy constructor, Instantiate has no way to clone this component. Declaring it
    // also suppresses the implicit default constructor, hence the explicit one above.
    NotCopyable(const NotCopyable&) = delete;
};

// Asks, while being torn down, for a sibling destroyed just before it.
class AsksOnDestroy : public Component {
public:
    // Points at a variable of the test, because the component itself is gone by the time the
    // answer is read.
    Health** seen = nullptr;

protected:
    void OnDestroy() override { *seen = GetComponent<Health>(); }
};

TEST(Objects, ComponentLookupsFollowAddsAndDestroys) {
    // A non-null marker that is never dereferenced. The final check passes only if OnDestroy ran
    // and its lookup returned null. It is declared outside the block because the world's teardown
    // writes to it.
    Health* seenInTeardown = reinterpret_cast<Health*>(1);
    {
        World world;
        auto& go = world.CreateGameObject("a");
        EXPECT_EQ(go.GetComponent<Health>(), nullptr);  // a miss, remembered
        auto& health = go.AddComponent<Health>();
        EXPECT_EQ(go.GetComponent<Health>(), &health);
        // A lookup by base type finds derived components too.
        EXPECT_EQ(go.GetComponent<Component>(), &health);

        GameObject::Destroy(health);
        world.Step(0.01);
        EXPECT_EQ(go.GetComponent<Health>(), nullptr);

        auto& again = go.AddComponent<Health>();
        // Added after Health, so that Health is torn down first and the lookup in OnDestroy asks
        // for a component already destroyed.
        go.AddComponent<AsksOnDestroy>().seen = &seenInTeardown;
        EXPECT_EQ(go.GetComponentInParent<Health>(), &again);
        world.Step(0.01);
    }
    EXPECT_EQ(seenInTeardown, nullptr);
}

TEST(Objects, ComponentQueriesOverTheHierarchy) {
    World world;
    auto& root = world.CreateGameObject("root");
    auto& mid = world.CreateGameObject("mid", &root);
    auto& leaf = world.CreateGameObject("leaf", &mid);
    // Switching off the middle object makes the leaf inactive in the hierarchy, while the leaf's
    // own flag stays true.
    mid.SetActive(false);
    auto& hRoot = root.AddComponent<Health>();
    auto& hLeaf = leaf.AddComponent<Health>();

    // The search starts at the object itself, so the leaf finds its own Health. The middle object
    // has none and goes up to the root. Being inactive hinders neither.
    EXPECT_EQ(leaf.GetComponentInParent<Health>(), &hLeaf);
    EXPECT_EQ(mid.GetComponentInParent<Health>(), &hRoot);
    EXPECT_EQ(root.GetComponentsInChildren<Health>(), (std::vector<Health*>{&hRoot}));
    // Passing true includes inactive objects. Without it the search leaves out the leaf, which
    // sits below an inactive parent.
    EXPECT_EQ(root.GetComponentsInChildren<Health>(true), (std::vector<Health*>{&hRoot, &hLeaf}));
    EXPECT_EQ(hLeaf.awakes, 0);  // never active yet
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(leaf.ActiveSelf());

    EXPECT_EQ(world.Find("leaf"), nullptr);  // inactive objects are not found
    // Activating the parent is enough to wake the leaf's component for the first time, so its
    // Awake count goes from 0 to 1.
    mid.SetActive(true);
    EXPECT_EQ(world.Find("leaf"), &leaf);
    EXPECT_EQ(hLeaf.awakes, 1);
    EXPECT_EQ(root.GetTransform().Find("mid/leaf"), &leaf.GetTransform());
}

TEST(Objects, InstantiateCopiesTheTreeAndRewiresInnerRefs) {
    World world;
    auto& outside = world.CreateGameObject("outside");
    // Templates live in the dormant scene: they never run.
    auto& tmpl = world.CreateTemplate("warrior");
    auto& art = world.CreateGameObject("art", &tmpl);
    auto& h = art.AddComponent<Health>();
    h.value = 3;
    auto& w = tmpl.AddComponent<Wiring>();
    // Three of the references, one of them inside a vector, point into the template's own tree,
    // and the last points outside it. The copy must refer to its own parts for the first three and
    // share the outside object.
    w.part = art;
    w.partHealth = h;
    w.all = {h};
    w.outside = outside;
    EXPECT_EQ(h.awakes, 0);
    EXPECT_FALSE(tmpl.ActiveInHierarchy());

    GameObject& copy = GameObject::Instantiate(tmpl);
    auto* cw = copy.GetComponent<Wiring>();
    ASSERT_NE(cw, nullptr);
    ASSERT_EQ(copy.ChildCount(), 1u);
    GameObject& copyArt = copy.Child(0);
    EXPECT_EQ(cw->part.Get(), &copyArt);
    EXPECT_EQ(cw->partHealth.Get(), copyArt.GetComponent<Health>());
    EXPECT_EQ(cw->all.at(0).Get(), copyArt.GetComponent<Health>());
    EXPECT_EQ(cw->outside.Get(), &outside);
    EXPECT_EQ(copyArt.GetComponent<Health>()->value, 3);
    EXPECT_EQ(copyArt.GetComponent<Health>()->awakes, 1);
    EXPECT_EQ(h.awakes, 0);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(w.part.Get(), &art);  // the template is untouched

    // Copies are independent objects.
    Ref<GameObject> copyRef(copy);
    GameObject::Destroy(copy);
    world.Step(0.01);
    EXPECT_FALSE(copyRef);
    EXPECT_TRUE(w.part);
}

TEST(Objects, UncopyableComponentsAreLeftOutWithAMessage) {
    World world;
    auto& tmpl = world.CreateGameObject("t");
    tmpl.AddComponent<NotCopyable>();
    tmpl.AddComponent<Health>();
    LogCapture log;
    GameObject& copy = GameObject::Instantiate(tmpl);
    EXPECT_EQ(copy.GetComponent<NotCopyable>(), nullptr);
    EXPECT_NE(copy.GetComponent<Health>(), nullptr);
    EXPECT_TRUE(log.Contains("cannot be copied", LogLevel::Error));
}

TEST(Objects, RefToAComponentOutlivesIt) {
    // Declared outside the block so that it outlives the world. It must then read as null and not
    // dangle.
    Ref<Health> ref;
    {
        World world;
        auto& go = world.CreateGameObject("a");
        ref = go.AddComponent<Health>();
        EXPECT_TRUE(ref);
        EXPECT_EQ(ref->value, 10);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Scenes, AdditiveLoadUnloadAndSurvivors) {
    World world;
    // The builders name no scene, yet their objects must land in the scene being loaded. The
    // GetScene checks below show this while Splash is still the active scene.
    world.RegisterScene("Game", [](Scene& s) { GameObject::Create("board"); });
    world.RegisterScene("UI", [](Scene& s) { GameObject::Create("hud"); });
    world.RegisterScene("Splash", [](Scene& s) { GameObject::Create("logo"); });

    world.LoadScene("Splash");
    auto& keeper = world.CreateGameObject("keeper");
    // Exempts the object from scene changes: it has to survive both the unloading of Splash, where
    // it was made, and the later load in single mode.
    world.DontDestroyOnLoad(keeper);
    Scene& splash = world.ActiveScene();
    EXPECT_EQ(splash.Name(), "Splash");

    Scene& game = world.LoadScene("Game", LoadSceneMode::Additive);
    Scene& ui = world.LoadScene("UI", LoadSceneMode::Additive);
    EXPECT_EQ(&world.ActiveScene(), &splash);  // additive loads keep the active scene
    EXPECT_EQ(world.Find("board")->GetScene(), &game);
    EXPECT_EQ(world.Find("hud")->GetScene(), &ui);

    world.UnloadScene(splash);
    world.SetActiveScene(game);
    EXPECT_EQ(world.Find("logo"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_EQ(world.GetSceneByName("Splash"), nullptr);

    // An object created outside a scene builder goes to the active scene, which is now Game.
    auto& made = world.CreateGameObject("made");
    EXPECT_EQ(made.GetScene(), &game);

    world.LoadScene("Splash");  // single mode drops Game and UI
    EXPECT_EQ(world.Find("board"), nullptr);
    EXPECT_EQ(world.Find("hud"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_NE(world.Find("logo"), nullptr);
}

TEST(Scenes, UnloadDuringAFrameWaitsForItsEnd) {
    World world;
    world.RegisterScene("Level", [](Scene&) { GameObject::Create("tile"); });
    Scene& level = world.LoadScene("Level", LoadSceneMode::Additive);
    Ref<GameObject> tile(world.Find("tile"));
    bool seenDuringFrame = false;
    auto sub = world.EveryUpdate().Subscribe([&] {
        if (!level.IsLoaded()) return;
        // Called from within a frame, so the unload is only requested here: the tile still exists
        // on the next line and is gone after the step. Outside a frame, as in the test above,
        // unloading takes effect at once.
        world.UnloadScene(level);
        seenDuringFrame = static_cast<bool>(tile);
    });
    world.Step(0.01);
    EXPECT_TRUE(seenDuringFrame);
    EXPECT_FALSE(tile);
    EXPECT_EQ(world.GetSceneByName("Level"), nullptr);
}

}  // namespace
}  // namespace Engine
