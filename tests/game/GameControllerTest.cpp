/*
 * Drives GameController through the start of a game, restarts, a win, the purchase of
 * environments, ads during play and the daily challenge. The fixture joins a preferences store, a
 * gameplay world and a factory that builds maps of two houses, and Begin sets the progress and
 * fires the start signal. Timed results, such as a win or the ad after a break, need frames to run
 * before they can be checked. Progress is read from the provider, and from the stored text where
 * saving matters.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "game/GameController.h"
#include "game/levels/ChangedConstants.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelView.h"
#include "game/levels/LevelsContainer.h"
#include "game/levels/LevelsFactory.h"
#include "game/levels/LevelsSetting.h"
#include "game/levels/PlayerDataProvider.h"
#include "game/signals/GameStartSignal.h"
#include "services/TolvekWrapper.h"
#include "services/VornikApp.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsProviderMock.h"
#include "services/config/ConfigManager.h"
#include "support/MonoEventsBroadcaster.h"
#include "support/SignalBus.h"
#include "tests/game/houses/GameplayFixture.h"

namespace GameplayTest {
namespace {

using Game::Levels::LevelController;
using Game::Levels::LevelView;

// Outlives the world (it is a base listed first): components flush into it while tearing down.
struct Store {
    // Points into the storage that prefs owns, so it is valid only as long as prefs lives.
    Engine::MemoryPreferencesStorage* storage = nullptr;
    std::unique_ptr<Engine::Preferences> prefs;
    Store() {
        auto memory = std::make_unique<Engine::MemoryPreferencesStorage>();
        // Taken before the move, which leaves the unique pointer empty.
        storage = memory.get();
        prefs = std::make_unique<Engine::Preferences>(std::move(memory));
    }
    // What a fresh run would read, as if the game had been killed now.
    int DurableLevelIndex() const {
        // With nothing saved yet the answer is -1, which cannot be mistaken for a level index.
        const auto& text = storage->Text();
        if (!text) return -1;
        // The text is copied into separate preferences, so reading it here cannot change the store
        // under test.
        Engine::Preferences p(std::make_unique<Engine::MemoryPreferencesStorage>(*text));
        Engine::Preferences* pp = &p;
        Game::Player::PlayerDataProvider provider(*pp);
        provider.Initialize();
        return provider.LevelIndex();
    }
};

// Builds each level afresh: a human house and a computer house, or a map the human owns.
class TestFactory : public Game::Levels::LevelsFactory {
public:
    // Has to be set before the first Create, because calling an empty std::function throws.
    std::function<LevelView&(int levelIndex)> build;
    // Lets a test tell how many levels were built, since a restart makes a new one.
    int created = 0;
    std::unique_ptr<LevelController> Create(int levelIndex, int dailyLevelIndex,
                                            bool isDaily) override {
        ++created;
        auto level = std::make_unique<LevelController>(build(levelIndex), levelIndex,
                                                       dailyLevelIndex, nullptr);
        level->Initialize();
        return level;
    }
};

Game::Levels::EnvironmentSettings Env(const std::string& name, int price) {
    Game::Levels::EnvironmentSettings e;
    e.environmentName = name;
    e.price = price;
    e.bigObstacleMesh = name + "Big";
    return e;
}

class GameControllerTest : public Store, public GameplayFixture {
protected:
    GameControllerTest()
        : constants(world.CreateGameObject("ChangedConstants")
                        .AddComponent<Other::ChangedConstants>(
                            Other::ChangedConstants::AuthoredValues{})),
          broadcaster(
              world.CreateGameObject("Broadcaster").AddComponent<Core::MonoEventsBroadcaster>()),
          provider(*prefs),
          settings({Game::Levels::GameTypeSettings{}},
                   {Env("env_green", 100), Env("env_snow", 200), Env("env_lava", 300),
                    Env("env_mine", 400)},
                   {Env("env_daily", 0)}, {}, [](const std::string&) { return nullptr; }),
          container(
              {"LevelView 1"}, {"LevelView 1"}, [](const std::string&) { return nullptr; },
              [] { return std::optional<Game::Levels::LevelListTexts>(); }) {
        constants.Construct(*prefs);
        bus.DeclareSignal<Game::Signals::GameStartSignal>();
        // The kind is chosen before Init, so that the ads provider is the mock which
        // CaptureInterstitial later casts to.
        Tolvek::TolvekWrapper::SetProviderKind(Tolvek::ProviderKind::Mock);
        Tolvek::TolvekWrapper::Init();
        // The same map is built for every index, so levels differ only in the number they carry.
        factory.build = [this](int) -> LevelView& { return BuildMap(); };
        controller = std::make_unique<Game::GameController>(world, bus, broadcaster, provider,
                                                            factory, settings, container);
    }
    ~GameControllerTest() override { controller.reset(); }

    // With humanOwnsAll both houses belong to the human, so a started level is won as soon as the
    // outcome wait is over. Otherwise each side has one house and the level stays open.
    LevelView& BuildMap() {
        // A restart builds another map, so the houses listed for the last one are dropped first.
        level.buildings.clear();
        Engine::GameObject& root = world.CreateGameObject("LevelView 1(Clone)");
        auto& view = root.AddComponent<LevelView>();
        auto& me = MakePlayer("Human", PlayerType::Player, glm::vec4(0, 0, 1, 1));
        auto& them = MakePlayer("Ai", PlayerType::AI, glm::vec4(1, 0, 0, 1));
        // The controller is looked up when the map is built. In the daily test the fixture's own
        // controller has been reset by then, and both players get null.
        me.Construct(controller.get(), &ways, nullptr);
        them.Construct(controller.get(), &ways, nullptr);
        House& a = MakeHouse("a", &me, {0, 0, 0}, 5);
        House& b = MakeHouse("b", humanOwnsAll ? &me : &them, {5, 0, 0}, 5);
        // The casts give the braced list a single element type, which it needs because the
        // pointers are of different classes.
        for (Engine::Component* c :
             {static_cast<Engine::Component*>(&me), static_cast<Engine::Component*>(&them),
              static_cast<Engine::Component*>(&a), static_cast<Engine::Component*>(&b)})
            c->GetTransform().SetParent(&root.GetTransform());
        return view;
    }

    // Raises the level index one step at a time before the controller is initialised. With 0 the
    // run counts as a first ever start; with 2 the third level is the current one.
    void Begin(int savedLevelIndex) {
        for (int i = 0; i < savedLevelIndex; ++i) provider.IncrementLevelIndex(false, false);
        controller->Initialize();
        bus.Fire<Game::Signals::GameStartSignal>();
    }
    LevelController* Current() const { return controller->CurrentLevel(); }

    // These members are built in this order and after the two bases, so world and prefs already
    // exist when the first of them is set up, and the controller comes after everything it refers
    // to.
    Other::ChangedConstants& constants;
    Core::MonoEventsBroadcaster& broadcaster;
    Core::SignalBus bus;
    Game::Player::PlayerDataProvider provider;
    Game::Levels::LevelsSetting settings;
    Game::Levels::LevelsContainer container;
    TestFactory factory;
    std::unique_ptr<Game::GameController> controller;
    // Read while a map is being built, so it has to be set before Begin.
    bool humanOwnsAll = false;
};

TEST_F(GameControllerTest, AFirstEverStartPlaysAtOnceALaterOneWaitsForTheStartButton) {
    Begin(0);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->State().Value(), LevelState::Started);
    EXPECT_EQ(controller->Level().Value(), Current());
    EXPECT_EQ(controller->GetLevelName(), "LevelView 1");

    // Restart loads the same level again without starting it.
    LevelController* first = Current();
    controller->Restart();
    EXPECT_NE(Current(), first);
    EXPECT_EQ(Current()->State().Value(), LevelState::Loaded);
    controller->RestartAndPlay();
    EXPECT_EQ(Current()->State().Value(), LevelState::Started);
    // One level comes from Begin, one from Restart and one from RestartAndPlay.
    EXPECT_EQ(factory.created, 3);
}

TEST_F(GameControllerTest, LaterStartStopsAtLoaded) {
    Begin(2);
    EXPECT_EQ(Current()->State().Value(), LevelState::Loaded);
    // The level number counts from 1, so index 2 is level 3.
    EXPECT_EQ(controller->GetCurrentLevelNumber(), 3);
}

TEST_F(GameControllerTest, VictoryAdvancesInMemoryAndFocusLossSavesIt) {
    humanOwnsAll = true;
    Begin(1);
    controller->StartLevel();
    // At 20 ms a frame, 40 frames make 800 ms, which leaves 300 ms to spare over the wait.
    driver.RunFrames(40);  // the 500 ms outcome wait, at 50 frames a second
    ASSERT_EQ(Current()->State().Value(), LevelState::Win);
    EXPECT_EQ(provider.LevelIndex(), 2);
    // A decided level allows no interstitial until the next level is loaded.
    EXPECT_FALSE(controller->CanShowInter());
    EXPECT_NE(DurableLevelIndex(), 2);  // not saved at victory
    world.GetInput().RaiseApplicationFocus(false);
    EXPECT_EQ(DurableLevelIndex(), 2);

    controller->LoadNextLevel();
    EXPECT_TRUE(controller->CanShowInter());
    // The win has already raised the index from 1 to 2. Loading the next level uses that value and
    // must not raise it again.
    EXPECT_EQ(Current()->LevelIndex(), 2);
    EXPECT_EQ(Current()->State().Value(), LevelState::Loaded);
}

// The price is that of the environment in use, not of the one being bought: moving from index 0 to
// 1 costs 100, not 200. From index 3, the last of four, the purchase costs 400, leaves 1000 - 400
// = 600 and goes back to index 0.
TEST_F(GameControllerTest, EnvironmentPurchaseChargesTheCurrentPriceAndWraps) {
    Begin(1);
    provider.SetMoney(100);
    EXPECT_EQ(controller->GetEnvironmentPrice(), 100);
    EXPECT_TRUE(controller->BuyNewEnviroment());  // exactly the price: leaves 0
    EXPECT_EQ(provider.Money(), 0);
    EXPECT_EQ(provider.CurEnvironmentNumber(), 1);
    EXPECT_FALSE(controller->BuyNewEnviroment());
    provider.SetCurEnvironmentNumber(3);
    provider.SetMoney(1000);
    EXPECT_TRUE(controller->BuyNewEnviroment());  // the last wraps to the first, at its price
    EXPECT_EQ(provider.CurEnvironmentNumber(), 0);
    EXPECT_EQ(provider.Money(), 600);
}

struct RotationCase {
    int levelIndex;
    int environment;
};

class EnvironmentRotation : public GameControllerTest,
                            public ::testing::WithParamInterface<RotationCase> {};

// The environment is the level index divided by 3, wrapped over the four environments: 5 / 3 gives
// 1, 11 / 3 gives 3, and 12 / 3 gives 4, which wraps to 0.
TEST_P(EnvironmentRotation, FollowsTheLevelIndexEveryThreeLevels) {
    auto config = Tolvek::TolvekWrapper::ConfigManager()->GetConfig();
    // Set before Begin, because the environment is chosen while the game starts.
    config->force_change_env_after_level = 3;
    Begin(GetParam().levelIndex);
    EXPECT_EQ(provider.CurEnvironmentNumber(), GetParam().environment);
}

// The indexes lie on both sides of a change: 2 and 3 around the first step, 11 and 12 around the
// wrap.
INSTANTIATE_TEST_SUITE_P(Table, EnvironmentRotation,
                         ::testing::Values(RotationCase{0, 0}, RotationCase{2, 0},
                                           RotationCase{3, 1}, RotationCase{5, 1},
                                           RotationCase{11, 3}, RotationCase{12, 0},
                                           RotationCase{14, 0}));

TEST_F(GameControllerTest, EarnedGoldCountsEveryBuildingButResources) {
    Begin(1);
    // The computer's house counts as well as the human's, so this map gives twice the gold of one
    // house.
    EXPECT_EQ(controller->GetTotalEarnedGold(false), 2 * constants.AmountOfGoldPerHouse());
}

// Two obstacles are tried in turn: first the delay has not ended, then it has but a finger is
// down.
TEST_F(GameControllerTest, CaptureInterstitialShowsNothingWhenPacingForbids) {
    Begin(0);
    int breaks = 0, ends = 0;
    auto d1 = broadcaster.interStartShow.Subscribe([&] { ++breaks; });
    auto d2 = broadcaster.interEndShow.Subscribe([&](bool) { ++ends; });
    constants.SetIsLevelInterProgressAccepted(true);
    // The start-of-level delay has not passed yet.
    controller->ShowInterOnCapture();
    constants.SetIsLevelInterDelayEnded(true);
    Other::ChangedConstants::SetIsTouch(true);  // finger on the screen
    controller->ShowInterOnCapture();
    // Lifted before the frames run: 200 frames are 4 seconds, enough to show that the refused
    // calls were dropped and not merely put off.
    Other::ChangedConstants::SetIsTouch(false);
    driver.RunFrames(200);
    EXPECT_EQ(breaks, 0);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(constants.InterOnLevelCounter(), 0);
}

// The capture interstitial with the stand-alone ads: an ad break, then the ad.
class CaptureInterstitial : public GameControllerTest {
protected:
    // Meets the conditions for a show, so that one call to ShowInterOnCapture starts a break: the
    // break screen is on, two ads are allowed per level and both pacing flags are set.
    void SetUp() override {
        Begin(0);
        auto config = Tolvek::TolvekWrapper::ConfigManager()->GetConfig();
        config->level_interstitial_show_adbrake_screen = 1;
        config->level_interstitial_max_per_level = 2;
        constants.SetIsLevelInterProgressAccepted(true);
        constants.SetIsLevelInterDelayEnded(true);
        mock =
            dynamic_cast<Tolvek::AdsProviderMock*>(Tolvek::TolvekWrapper::AdsManager()->Provider());
        // The cast gives null for another kind of provider, and a failed assert in SetUp keeps the
        // test body from running.
        ASSERT_NE(mock, nullptr);
        d1 = broadcaster.interStartShow.Subscribe([this] { ++breaks; });
        d2 = broadcaster.interEndShow.Subscribe([this](bool) { ++ends; });
    }
    // Turns seconds into frames at 50 a second. The added 0.5 rounds to the nearest frame, where
    // the cast alone would cut off: 0.1 s gives 5 frames.
    void RealSeconds(double s) { Frames(static_cast<uint64_t>(s * 50 + 0.5)); }

    Tolvek::AdsProviderMock* mock = nullptr;
    int breaks = 0, ends = 0;
    Engine::Disposable d1, d2;
};

TEST_F(CaptureInterstitial, ABreakThenAShownAdCountsAndEndsTheBreak) {
    controller->ShowInterOnCapture();
    EXPECT_EQ(breaks, 1);
    EXPECT_FALSE(controller->CanShowInter());  // captures during the break start nothing
    controller->ShowInterOnCapture();
    EXPECT_EQ(breaks, 1);
    RealSeconds(constants.DelayToShowInterAfterAdBreak() + 0.1);
    // New shows are allowed again once the ad is up, although the end of the break is reported
    // only when the ad closes.
    EXPECT_TRUE(controller->CanShowInter());
    mock->CloseInterstitial();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(constants.InterOnLevelCounter(), 1);
}

// Each break that was announced needs its end event even with no ad to show, or listeners of
// interStartShow would never hear that it is over.
TEST_F(CaptureInterstitial, AnAdThatIsNotShownStillEndsTheBreakWithoutCounting) {
    controller->ShowInterOnCapture();
    ASSERT_EQ(breaks, 1);
    mock->SetMockAdsReady(0);  // gone by the time the break is over
    RealSeconds(constants.DelayToShowInterAfterAdBreak() + 0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(constants.InterOnLevelCounter(), 0);
}

TEST_F(CaptureInterstitial, ACancelledShowStillEndsTheBreakWithoutCounting) {
    controller->ShowInterOnCapture();
    RealSeconds(constants.DelayToShowInterAfterAdBreak() + 0.1);
    ASSERT_TRUE(mock->Interstitial().isActive);
    ASSERT_EQ(ends, 0);
    // The end event comes from the cancelled wait itself, with no frame run. Closing the ad
    // afterwards must not send a second one.
    Tolvek::VornikApp::OnAppQuit();  // cancels the awaited show
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(constants.InterOnLevelCounter(), 0);
    mock->CloseInterstitial();
    EXPECT_EQ(ends, 1);
}

// In a plain run the passing of the break makes CanShowInter true again. Here the level is won in
// the meantime, and the end of the break must not undo the block set by the win.
TEST_F(CaptureInterstitial, AVictoryDuringTheBreakKeepsItClosed) {
    controller->ShowInterOnCapture();
    // The human takes the last house while the break shows.
    Current()->Buildings()[1]->GetComponent<House>()->SetNewOwner(*Current()->Players()[0]);
    // This time also has to cover the 500 ms outcome wait, as the win is checked right after it.
    RealSeconds(constants.DelayToShowInterAfterAdBreak() + 0.1);
    ASSERT_EQ(Current()->State().Value(), LevelState::Win);
    EXPECT_FALSE(controller->CanShowInter());
    mock->CloseInterstitial();
}

// The win moves the daily index from 0 to 1 before the gold is asked for. The reward must still
// use the 3 houses of D0 and not the 8 of D1.
TEST_F(GameControllerTest, DailyRewardPaysForTheChallengeThatWasWon) {
    humanOwnsAll = true;
    int housesOnDaily[] = {3, 8};
    Engine::GameObject& d0 = world.CreateTemplate("D0");
    d0.AddComponent<LevelView>().houseAmountForDailyChallenge = housesOnDaily[0];
    Engine::GameObject& d1 = world.CreateTemplate("D1");
    d1.AddComponent<LevelView>().houseAmountForDailyChallenge = housesOnDaily[1];
    // The lookup matches a part of the path, so anything put around the name does not matter;
    // other paths give null.
    Game::Levels::LevelsContainer daily(
        {"LevelView 1"}, {"D0", "D1"},
        [&](const std::string& path) {
            return path.find("D0") != std::string::npos   ? &d0
                   : path.find("D1") != std::string::npos ? &d1
                                                          : nullptr;
        },
        [] { return std::optional<Game::Levels::LevelListTexts>(); });
    Game::GameController dailyController(world, bus, broadcaster, provider, factory, settings,
                                         daily);
    // Both controllers share one bus and one provider, so the fixture's own is removed before the
    // start signal is fired.
    controller.reset();
    dailyController.Initialize();
    auto config = Tolvek::TolvekWrapper::ConfigManager()->GetConfig();
    config->show_challenge_per_level = 1;
    bus.Fire<Game::Signals::GameStartSignal>();
    constants.SetIsDaileChallengeAccepted(true);
    dailyController.LoadDailyChallengeLevel();
    dailyController.StartLevel();
    Frames(40);
    ASSERT_EQ(dailyController.CurrentLevel()->State().Value(), LevelState::Win);
    EXPECT_EQ(provider.DailyLevelIndex(), 1);  // already moved on to the next challenge
    EXPECT_EQ(dailyController.GetTotalEarnedGold(true),
              constants.AmountOfGoldPerHouseOnDaily() * housesOnDaily[0]);
}

}  // namespace
}  // namespace GameplayTest
