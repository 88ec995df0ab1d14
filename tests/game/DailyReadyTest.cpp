/*
 * Checks when the daily challenge becomes ready, counted from the stored LastDate. The tests store
 * a date, give CheckDailyReady a present moment, directly or through DailyClock, and then read the
 * ready flag and the date, which the check itself may move. A wait lasts 24 hours.
 */
#include <gtest/gtest.h>

#include "engine/util/Log.h"
#include "game/levels/DailyReady.h"
#include "support/other/DailyClock.h"
#include "tests/game/ProgressFixture.h"

namespace {

using namespace std::chrono;
using Other::FormatInvariantDateTime;
using Other::LocalDateTime;

const LocalDateTime kLast = local_days{2024y / March / 7} + 18h + 5min + 9s;

class DailyReadyTest : public ProgressTest::ProgressFixture {
protected:
    // The clock is shared by the whole program, so without the reset a later test would still read
    // the moment set here.
    void TearDown() override {
        Other::DailyClock::Reset();
        ProgressFixture::TearDown();
    }
};

TEST_F(DailyReadyTest, ReadyAfterWholeDaysKeepingTheTimeOfDay) {
    // After 50 h two whole days have passed, so the date moves by 2 days and the 2 h left over
    // count towards the next wait: 72 h - 50 h gives 22:00:00.
    const struct {
        const char* name;
        seconds since;
        bool ready;
        LocalDateTime lastAfter;
        const char* countdown;  // before the check
    } cases[] = {
        {"23 h 59 min", 23h + 59min, false, kLast, "00:01:00"},
        {"just started", 0s, false, kLast, "24:00:00"},
        {"14 h 54 min 53 s", 14h + 54min + 53s, false, kLast, "09:05:07"},
        {"24 h", 24h, true, kLast + days{1}, "24:00:00"},
        {"50 h", 50h, true, kLast + days{2}, "22:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        OpenStore();
        auto& constants = AddConstants();
        constants.SetLastDate(FormatInvariantDateTime(kLast));
        const LocalDateTime now = kLast + c.since;
        EXPECT_EQ(Other::DailyCountdownText(kLast, now), c.countdown);
        Other::DailyClock::Set([now] { return now; });
        EXPECT_EQ(Other::Extensions::CheckDailyReady(constants), c.ready);
        EXPECT_EQ(constants.IsDailyChallengeLevelReady(), c.ready);
        EXPECT_EQ(constants.LastDate(), FormatInvariantDateTime(c.lastAfter));
    }
}

TEST_F(DailyReadyTest, SkippingTheWaitIsReadyAtOnceAndRestartsFromNow) {
    OpenStore();
    auto& constants = AddConstants();
    const LocalDateTime now = kLast + 3h;
    constants.SetLastDate(FormatInvariantDateTime(now - 24h));  // what the skip writes
    EXPECT_TRUE(Other::Extensions::CheckDailyReady(constants, now));
    EXPECT_EQ(constants.LastDate(), FormatInvariantDateTime(now));
}

TEST_F(DailyReadyTest, AClockSetBackNeverMakesTheWaitLonger) {
    OpenStore();
    auto& constants = AddConstants();
    Engine::LogCapture log;
    EXPECT_FALSE(Other::Extensions::CheckDailyReady(constants, kLast));  // locked: no date
    EXPECT_EQ(constants.LastDate(), "");

    // Left alone, this date would make the player wait 72 h + 24 h = 96 h. The check pulls it back
    // to the present, so 24 h are enough.
    constants.SetLastDate(FormatInvariantDateTime(kLast + 72h));
    EXPECT_FALSE(Other::Extensions::CheckDailyReady(constants, kLast));
    EXPECT_TRUE(log.Contains("lies in the future", Engine::LogLevel::Warning));
    EXPECT_EQ(constants.LastDate(), FormatInvariantDateTime(kLast));
    EXPECT_TRUE(Other::Extensions::CheckDailyReady(constants, kLast + 24h));
}

}  // namespace
