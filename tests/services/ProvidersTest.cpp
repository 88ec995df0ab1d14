/*
 * Checks how the services come into being: the requested kind decides which provider and config
 * classes are built, a second start is ignored, and the result outlives the scene that was active
 * at the time. The tests drive TolvekWrapper's static entry points and then inspect the providers
 * and the config record. Managers can only be had once start-up has finished, so each test
 * establishes that before asking for one.
 */
#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/util/Log.h"
#include "services/InitProviderMock.h"
#include "services/InitProviderVornik.h"
#include "services/config/ConfigControllerMock.h"
#include "services/config/ConfigControllerVornik.h"
#include "services/config/ConfigManager.h"

using Tolvek::ProviderKind;
using Tolvek::TolvekWrapper;

TEST_F(ServicesTest, InitializerDecidesTheProviders) {
    for (const auto kind : {ProviderKind::Mock, ProviderKind::Vornik}) {
        ResetStatics();
        // The remote file must not reach the mock.
        Start(WriteFile("remote.json", R"({"show_inter_after_level": 4})"), 2000, kind);
        ASSERT_TRUE(TolvekWrapper::IsInited());
        auto* providers = TolvekWrapper::Providers();
        const bool mock = kind == ProviderKind::Mock;
        EXPECT_EQ(dynamic_cast<Tolvek::InitProviderMock*>(providers) != nullptr, mock);
        EXPECT_EQ(dynamic_cast<Tolvek::InitProviderVornik*>(providers) != nullptr, !mock);
        auto manager = TolvekWrapper::ConfigManager();
        ASSERT_TRUE(manager);
        EXPECT_EQ(dynamic_cast<Tolvek::ConfigControllerMock*>(manager->Provider()) != nullptr,
                  mock);
        EXPECT_EQ(dynamic_cast<Tolvek::ConfigControllerVornik*>(manager->Provider()) != nullptr,
                  !mock);
        EXPECT_EQ(manager->GetConfig()->show_inter_after_level, mock ? 1 : 4);
    }
}

TEST_F(ServicesTest, MockConfigIsOneRecord) {
    Start(std::string(), 2000, ProviderKind::Mock);
    auto manager = TolvekWrapper::ConfigManager();
    ASSERT_TRUE(manager);
    const auto first = manager->GetConfig();
    // Writes through the returned pointer. Seeing 77 on the next call shows that the manager hands
    // out the record itself, not a new copy each time.
    first->show_challenge_per_level = 77;
    EXPECT_EQ(manager->GetConfig(), first);
    EXPECT_EQ(manager->GetConfig()->show_challenge_per_level, 77);
}

TEST_F(ServicesTest, ServicesOutliveTheSceneThatStartedThem) {
    auto& splash = world_.CreateScene("Splash");
    world_.SetActiveScene(splash);
    Start(std::string(), 2000, ProviderKind::Vornik);
    ASSERT_TRUE(TolvekWrapper::IsInited());
    world_.UnloadScene(splash);
    // Steps one more frame so that any clean-up left for the next update has also run before the
    // services are looked at.
    world_.Step(1.0 / 60.0);
    ASSERT_TRUE(TolvekWrapper::Providers());
    EXPECT_TRUE(TolvekWrapper::ConfigManager()->Provider());
    EXPECT_EQ(TolvekWrapper::ConfigManager()->GetConfig()->level_interstitial_delay, 30);
}

TEST_F(ServicesTest, StartsOnceAndManagersWaitForReadiness) {
    // Nothing answers on this port in time: the services stay "starting" for a few frames.
    EXPECT_FALSE(TolvekWrapper::ConfigManager());
#ifndef __EMSCRIPTEN__
    Start("http://127.0.0.1:9/config.json", 100);
    // The connection may fail quickly enough for start-up to be over already, so the "still
    // starting" state is checked only when it is actually seen.
    if (!TolvekWrapper::IsInited()) {
        EXPECT_FALSE(TolvekWrapper::ConfigManager());
    }
    ASSERT_TRUE(StepUntilInited());
#else
    Start(std::string());
#endif
    auto* first = TolvekWrapper::Providers();
    // Neither a repeated Init nor Initialize on another object may build a second set: the
    // provider pointer stays the same and the other object gains no provider component.
    TolvekWrapper::Init();
    auto& other = world_.CreateGameObject("Other");
    TolvekWrapper::Initialize(other);
    EXPECT_EQ(TolvekWrapper::Providers(), first);
    EXPECT_FALSE(other.GetComponent<Tolvek::InitProviderVornik>());
    EXPECT_TRUE(world_.Find("TolvekWrapper"));
    EXPECT_TRUE(TolvekWrapper::AdsManager());
}
