#include <gtest/gtest.h>

#include "engine/tasks/TaskScheduler.h"

#include "game/levels/LevelController.h"
#include "game/levels/LevelView.h"
#include "tests/game/houses/GameplayFixture.h"
#include "tests/game/houses/ResourceFixture.h"

namespace GameplayTest {
namespace {

using Game::Levels::LevelController;
using Game::Levels::LevelView;

// A map root holding the fixture's players and houses, as a loaded map would.
class LevelControllerTest : public GameplayFixture {
protected:
    LevelView& MakeView(const std::string& name = "LevelView 7(Clone)") {
        Engine::GameObject& root = world.CreateGameObject(name);
        auto& view = root.AddComponent<LevelView>();
        // The casts bring three player pointers to one common type so that they can share a braced
        // list.
        for (auto* p : {static_cast<Engine::Component*>(human), static_cast<Engine::Component*>(ai),
                        static_cast<Engine::Component*>(neutral)})
            p->GetTransform().SetParent(&root.GetTransform());
        for (auto* b : level.buildings) b->GetTransform().SetParent(&root.GetTransform());
        return view;
    }

    std::unique_ptr<LevelController> MakeLevel(int index) {
        auto lc = std::make_unique<LevelController>(MakeView(), index, 0, nullptr);
        lc->Initialize();
        return lc;
    }

    // Seconds of game time at the fixture's 50 frames a second.
    void Seconds(double s) { Frames(static_cast<uint64_t>(s * 50 + 0.5)); }
};

TEST_F(LevelControllerTest, PlayersAreGatheredHumanFirstWithoutNeutrals) {
    MakeHouse("a", human, {0, 0, 0}, 5);
    // The computer player comes first in the map; the human is moved to the front.
    ai->GetTransform().SetSiblingIndex(0);
    auto lc = MakeLevel(5);
    ASSERT_EQ(lc->Players().size(), 2u);
    EXPECT_EQ(lc->Players()[0], human);
    EXPECT_EQ(lc->Buildings().size(), 1u);
    EXPECT_EQ(lc->GetLevelName(), "LevelView 7");
}

struct IgnorableCase {
    int levelIndex;
    LevelState expected;
};

// Each parameter pairs a level index, counted from 0, with the state expected once the outcome
// wait has passed.
class IgnorableNeutral : public LevelControllerTest,
                         public ::testing::WithParamInterface<IgnorableCase> {};

// The human owns the other house, so only the neutral one can hold back the win. At indexes 2 and
// 3 it does so despite being marked as ignorable; at index 4 the mark is honoured and the level is
// won without being started.
TEST_P(IgnorableNeutral, CountsOnlyOnTheFirstFourLevels) {
    MakeHouse("mine", human, {0, 0, 0}, 5);
    House& spare = MakeHouse("spare", neutral, {4, 0, 0}, 5);
    spare.SetCanBeIgnoredToWin(true);
    auto lc = MakeLevel(GetParam().levelIndex);
    Seconds(0.6);
    EXPECT_EQ(lc->State().Value(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, IgnorableNeutral,
                         ::testing::Values(IgnorableCase{2, LevelState::Loaded},
                                           IgnorableCase{3, LevelState::Loaded},
                                           IgnorableCase{4, LevelState::Win}));

// Nobody can own a gold pile, so it must not keep an early level from being won.
TEST_F(LevelControllerTest, AResourceNeverBlocksTheWin) {
    MakeHouse("mine", human, {0, 0, 0}, 5);
    // Uses index 2, where a neutral house would block, and clears the ignorable mark too, so only
    // its being a resource can let the win through.
    MakeResource(world, level, sounds, "gold", {4, 0, 0}, 5).SetCanBeIgnoredToWin(false);
    auto lc = MakeLevel(2);
    Seconds(0.6);
    EXPECT_EQ(lc->State().Value(), LevelState::Win);
}

TEST_F(LevelControllerTest, OutcomeWaitsHalfASecondOfGameTimeAndIsNotCancelledByARecapture) {
    House& mine = MakeHouse("mine", human, {0, 0, 0}, 5);
    MakeHouse("theirs", ai, {4, 0, 0}, 5);
    auto lc = MakeLevel(5);
    lc->StartLevel();
    EXPECT_EQ(lc->State().Value(), LevelState::Started);

    mine.SetNewOwner(*ai);
    Frames(2);  // the owner watch sees it at the next frame check
    mine.SetNewOwner(*human);
    // With the 2 frames above this makes 22, just short of the 25-frame wait. The next 10 carry it
    // past, and the loss stands although the human has the house back.
    Seconds(0.4);
    EXPECT_EQ(lc->State().Value(), LevelState::Started);
    Seconds(0.2);
    EXPECT_EQ(lc->State().Value(), LevelState::Lose);

    // At time scale 0 the wait does not advance.
    world.GetTime().SetTimeScale(0.0f);
    House& theirs = static_cast<House&>(*level.buildings[1]);
    theirs.SetNewOwner(*human);
    // Runs 100 frames, four times the wait, but with game time stopped. After the scale returns to
    // 1 the win replaces the earlier loss.
    Seconds(2.0);
    EXPECT_EQ(lc->State().Value(), LevelState::Lose);
    world.GetTime().SetTimeScale(1.0f);
    Seconds(0.6);
    EXPECT_EQ(lc->State().Value(), LevelState::Win);
}

TEST_F(LevelControllerTest, AlreadyWonMapWinsBeforeItStartsAndDisposeIsIdempotent) {
    MakeHouse("mine", human, {0, 0, 0}, 5);
    auto lc = MakeLevel(0);
    // The reference is taken before disposal so that it can show afterwards that the map root was
    // destroyed. A frame is run before it is tested.
    Engine::Ref<Engine::GameObject> view(lc->View()->GetGameObject());
    Seconds(0.6);
    EXPECT_EQ(lc->State().Value(), LevelState::Win);
    lc->Dispose();
    lc->Dispose();
    Frames(1);
    EXPECT_FALSE(view);
}

TEST_F(LevelControllerTest, DisposingCancelsAPendingOutcome) {
    MakeHouse("mine", human, {0, 0, 0}, 5);
    const std::size_t before = world.Tasks().PendingCount();
    auto lc = MakeLevel(0);
    Frames(1);
    ASSERT_GT(world.Tasks().PendingCount(), before);  // the 500 ms wait for the win is running
    lc.reset();
    // The wait ends with its level instead of firing into a disposed one.
    EXPECT_EQ(world.Tasks().PendingCount(), before);
    Seconds(1.0);
    EXPECT_EQ(world.Tasks().PendingCount(), before);
}

TEST_F(LevelControllerTest, PauseAndResumeRestoreTheState) {
    // Both sides keep a house, so no outcome can interfere with the pause.
    MakeHouse("mine", human, {0, 0, 0}, 5);
    MakeHouse("theirs", ai, {4, 0, 0}, 5);
    auto lc = MakeLevel(5);
    lc->StartLevel();
    lc->PauseLevel();
    EXPECT_EQ(lc->State().Value(), LevelState::Paused);
    lc->ResumeLevel();
    EXPECT_EQ(lc->State().Value(), LevelState::Started);
}

}  // namespace
}  // namespace GameplayTest
