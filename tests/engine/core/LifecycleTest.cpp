#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

using Journal = std::vector<std::string>;

// Writes every callback it gets into a shared journal.
class Recorder : public Component {
public:
    Recorder(Journal* journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override {
        Log("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* what) { journal_->push_back(id_ + "." + what); }
    Journal* journal_;
    std::string id_;
};

// Implements nothing per frame: the loop must not keep calling it.
class Idle : public Component {};

TEST(Lifecycle, OrderOfCallbacksOverAFrame) {
    Journal j;  // outlives the world, which logs into it while tearing down
    World world;
    auto& go = world.CreateGameObject("a");
    go.AddComponent<Recorder>(&j, "a");
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    j.clear();

    world.Step(0.02);
    EXPECT_EQ(j, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    j.clear();

    go.SetActive(false);
    world.Step(0.02);
    go.SetActive(true);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnEnable"}));
    j.clear();

    GameObject::Destroy(go);
    world.Step(0.02);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, AwakeWaitsForActivationAndStartRunsOnce) {
    Journal j;  // outlives the world, which logs into it while tearing down
    World world;
    auto& go = world.CreateGameObject("a");
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>(&j, "a");
    EXPECT_TRUE(j.empty());

    go.SetActive(true);
    r.SetEnabled(false);
    world.Step(0.01);
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));  // not started while disabled
    j.clear();

    r.SetEnabled(true);
    world.Step(0.01);
    r.SetEnabled(false);
    r.SetEnabled(true);
    world.Step(0.01);
    EXPECT_EQ(j, (Journal{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate",
                          "a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedDuringAFrameStartsOnTheNext) {
    Journal j;  // outlives the world, which logs into it while tearing down
    World world;
    auto& spawner = world.CreateGameObject("spawner").AddComponent<Recorder>(&j, "s");
    bool spawned = false;
    spawner.onUpdate = [&](Recorder&) {
        if (spawned) return;
        spawned = true;
        world.CreateGameObject("child").AddComponent<Recorder>(&j, "c");
    };
    world.Step(0.01);
    world.Step(0.01);
    // The new component wakes at once, then starts at the beginning of the next frame.
    EXPECT_EQ(j, (Journal{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "c.Awake", "c.OnEnable",
                          "s.LateUpdate", "c.Start", "s.FixedUpdate", "c.FixedUpdate", "s.Update",
                          "c.Update", "s.LateUpdate", "c.LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Journal j;
    World world;
    world.GetTime().SetTimeScale(0.0f);  // no physics steps in the journal
    auto& killerGo = world.CreateGameObject("killer");
    auto& victimGo = world.CreateGameObject("victim");
    auto& killer = killerGo.AddComponent<Recorder>(&j, "k");
    victimGo.AddComponent<Recorder>(&j, "v");
    auto& child = world.CreateGameObject("child", &victimGo);
    child.AddComponent<Recorder>(&j, "vc");
    world.Step(0.01);
    j.clear();

    Ref<GameObject> victim(victimGo);
    Ref<GameObject> victimChild(child);
    bool stillThereDuringFrame = false;
    killer.onUpdate = [&](Recorder&) {
        if (!victim) return;
        GameObject::Destroy(*victim);
        stillThereDuringFrame = static_cast<bool>(victim) && victim->IsDestroying();
    };
    world.Step(0.01);
    EXPECT_TRUE(stillThereDuringFrame);
    EXPECT_FALSE(victim);
    EXPECT_FALSE(victimChild);
    EXPECT_TRUE(victim.IsExpired());
    // The victim updates after the killer in list order, but it is already marked.
    EXPECT_EQ(j, (Journal{"k.Update", "k.LateUpdate", "v.OnDisable", "vc.OnDisable", "v.OnDestroy",
                          "vc.OnDestroy"}));
    EXPECT_EQ(world.Find("victim"), nullptr);
}

TEST(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    Journal j;  // outlives the world, which logs into it while tearing down
    World world;
    auto& go = world.CreateGameObject("a");
    auto& r = go.AddComponent<Recorder>(&j, "a");
    go.AddComponent<Idle>();
    Ref<Recorder> ref(r);
    world.Step(0.01);
    j.clear();
    GameObject::Destroy(r);
    world.Step(0.01);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go.GetComponent<Idle>(), nullptr);
    EXPECT_EQ(j,
              (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, WorldTeardownDestroysEverything) {
    Journal j;
    {
        World world;
        world.CreateGameObject("a").AddComponent<Recorder>(&j, "a");
        world.Step(0.01);
        j.clear();
    }
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, SubscriptionsOfADestroyedComponentEnd) {
    World world;
    auto& go = world.CreateGameObject("a");
    auto& idle = go.AddComponent<Idle>();
    int calls = 0;
    world.EveryUpdate().Subscribe([&] { ++calls; }).AddTo(idle);
    world.Step(0.01);
    GameObject::Destroy(go);
    world.Step(0.01);  // still called: destruction happens at the end of this frame
    world.Step(0.01);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace Engine
