/*
 * Pins down how PlayerData is turned into JSON text and back. One test fixes the exact text
 * written and reads it back, another shows what the reader tolerates, and the last lists texts it
 * must refuse with an error message.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/levels/PlayerData.h"

namespace {

using Game::Player::PlayerData;
using Game::Player::PlayerDataFromJson;
using Game::Player::ToJson;

TEST(PlayerData, StoredFormIsCompactInFieldOrder) {
    EXPECT_EQ(ToJson(PlayerData{}),
              R"({"LevelIndex":0,"DailyLevelIndex":0,"Money":0,"AmountOfBombs":0,)"
              R"("curGameType":0,"curEnvironmentNumber":0})");
    // Money and curGameType sit on their upper limits: 1000000000 and 2 must survive the round
    // trip, while 1000000001 and 3 are refused below.
    const PlayerData data{4, 2, PlayerData::kMaxAmount, 3, 2, 6};
    const std::string text = ToJson(data);
    EXPECT_EQ(text, R"({"LevelIndex":4,"DailyLevelIndex":2,"Money":1000000000,"AmountOfBombs":3,)"
                    R"("curGameType":2,"curEnvironmentNumber":6})");
    EXPECT_EQ(PlayerDataFromJson(text), data);
}

TEST(PlayerData, ReadsKeysIgnoringCaseAndDefaultsMissingOnes) {
    struct Case {
        const char* text;
        PlayerData expected;
    };
    // Unknown keys are skipped whatever their value's type, here a string and an array.
    const Case cases[] = {
        {"{}", {}},
        {R"({"levelindex":7,"MONEY":120})", {7, 0, 120, 0, 0, 0}},
        {R"( { "CurGameType" : 1 , "unknown" : "x", "Extra" : [1] } )", {0, 0, 0, 0, 1, 0}},
        {R"({"AmountOfBombs":0,"curEnvironmentNumber":3})", {0, 0, 0, 0, 0, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerDataFromJson(c.text), c.expected) << c.text;
}

TEST(PlayerData, RefusesWhatTheGameCannotHaveWritten) {
    // 2147483648 is one past a 32-bit int, so narrowing it before the range check could turn it
    // negative.
    const char* texts[] = {
        "",
        "not json",
        R"({"LevelIndex":4)",
        "[1,2,3]",
        "42",
        R"({"LevelIndex":"4"})",
        R"({"Money":12.5})",
        R"({"Money":null})",
        R"({"Money":2147483648})",
        R"({"Money":-2147483649})",
        R"({"Money":-1})",
        R"({"LevelIndex":-3})",
        R"({"curGameType":3})",
        R"({"LevelIndex":2147483647})",  // +1 for the level number would overflow
        R"({"DailyLevelIndex":1000001})",
        R"({"Money":1000000001})",
        R"({"Money":1e400})",
    };
    for (const char* text : texts) {
        // Declared inside the loop so a message from an earlier text can't satisfy the check.
        std::string error;
        EXPECT_FALSE(PlayerDataFromJson(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
