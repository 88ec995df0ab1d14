/*
 * Drives the speed button and level state changes by hand and records each speed handed to the
 * game through a callback. The chosen speed and the speed in force are separate: the choice is
 * stored, the callback follows play.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/levels/Constants.h"
#include "tests/game/ProgressFixture.h"
#include "ui/windows/level/GameSpeedControl.h"

namespace {

using Enums::LevelState;
using UI::Windows::Level::GameSpeedControl;

class GameSpeedControlTest : public ProgressTest::ProgressFixture {};

TEST_F(GameSpeedControlTest, TheStoredSpeedCountsOnlyWhilePlaying) {
    OpenStore();
    auto& constants = AddConstants();
    std::vector<float> handed;
    GameSpeedControl control(constants, [&](float s) { handed.push_back(s); });

    EXPECT_EQ(control.OnSpeedButtonClick(), 1.5f);  // chosen on the main screen: kept, not used
    EXPECT_EQ(control.OnSpeedButtonClick(), 2.0f);
    EXPECT_TRUE(handed.empty());
    control.OnLevelStateChanged(LevelState::Started);
    control.OnLevelStateChanged(LevelState::Paused);  // the pause hold covers it
    control.OnLevelStateChanged(LevelState::Started);
    EXPECT_EQ(control.OnSpeedButtonClick(), 1.0f);
    control.OnSpeedButtonClick();
    control.OnLevelStateChanged(LevelState::Win);  // the victory screen runs at 1
    // The first start hands over 2, pause and resume add nothing, the two clicks give 1 and 1.5,
    // and the win gives 1.
    EXPECT_EQ(handed, (std::vector<float>{2.0f, 1.0f, 1.5f, 1.0f}));
    EXPECT_EQ(control.Speed(), 1.5f);
    // A frame is stepped before the durable store is read.
    StepFrame();
    EXPECT_EQ(Durable().GetFloat(Other::Constants::PlayerPrefsNames::GAME_SPEED), 1.5f);
}

}  // namespace
