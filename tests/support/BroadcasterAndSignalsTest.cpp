/*
 * Tests two ways of passing events on: a component that turns platform input notices into events
 * of its own, and a bus that delivers signals by their type. In both, the handles returned by
 * Subscribe are held in locals until the test ends.
 */
#include <gtest/gtest.h>

#include "support/MonoEventsBroadcaster.h"
#include "support/SignalBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/signals/GameStartSignal.h"

namespace Core {
namespace {

TEST(MonoEventsBroadcaster, PassesOnPlatformNoticesAndBackPresses) {
    Engine::World world;
    auto& b = world.CreateGameObject("MonoEventsBroadcaster").AddComponent<MonoEventsBroadcaster>();
    // All three events write to one log, so the final check covers their order as well as their
    // number.
    std::vector<std::string> log;
    auto d1 =
        b.ApplicationFocusChanged.Subscribe([&](bool f) { log.push_back(f ? "focus" : "blur"); });
    auto d2 = b.ApplicationQuit.Subscribe([&] { log.push_back("quit"); });
    auto d3 = b.BackClicked.Subscribe([&] { log.push_back("back"); });
    Engine::Input& input = world.GetInput();
    input.RaiseApplicationFocus(false);
    input.PushBackKey();
    world.Step(0.01);
    world.Step(0.01);  // held or not, one press is one click
    input.RaiseApplicationQuit();
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "back", "quit"}));
}

TEST(SignalBus, DeclaredSignalsReachSubscribersAndUndeclaredAreReported) {
    SignalBus bus;
    int fired = 0;
    Engine::LogCapture log;
    // Has to run before the declaration: firing an undeclared signal logs an error and nothing
    // more.
    bus.Fire<Game::Signals::GameStartSignal>();
    EXPECT_TRUE(log.Contains("undeclared", Engine::LogLevel::Error));
    bus.DeclareSignal<Game::Signals::GameStartSignal>();
    auto d = bus.Subscribe<Game::Signals::GameStartSignal>([&] { ++fired; });
    bus.Fire<Game::Signals::GameStartSignal>();
    // One, not two: the signal fired before the declaration is not delivered later.
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace Core
