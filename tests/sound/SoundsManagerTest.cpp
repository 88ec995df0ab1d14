/*
 * Tests the sound manager's static calls through what they leave in the recording log. A table of
 * cases covers picking a clip, stopping and pausing, each on a new manager. Separate tests cover
 * volumes, the two stored switches, calls without a manager, logging of faulty keys, repeatable
 * random picks and the limits on one-shots that sound together.
 */
#include <functional>

#include "engine/util/Log.h"
#include "tests/sound/SoundFixture.h"

namespace SoundTests {
namespace {

using TolvekSound::SoundsManager;
using Strings = std::vector<std::string>;

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
// An empty expected list means that nothing may reach the log.
struct PlayCase {
    const char* name;
    std::function<void()> call;
    Strings expected;
};

// The parameter is an index into PlayCases, so the test body and the test names read the same
// table.
class SoundsManagerPlays : public SoundFixture, public ::testing::WithParamInterface<int> {};

// Each case runs on a fresh manager with both switches on.
const std::vector<PlayCase>& PlayCases() {
    // Built on the first call and then kept, so the returned reference stays valid. The lambdas
    // capture nothing and call static methods, so the table can be built before a manager exists.
    static const std::vector<PlayCase> cases = {
        {"PlayFirst", [] { SoundsManager::PlayFirst("three"); }, {"fx play x"}},
        {"PlayWithIndexLast", [] { SoundsManager::PlayWithIndex("three", 2); }, {"fx play z"}},
        {"PlayWithIndexPastEnd", [] { SoundsManager::PlayWithIndex("three", 3); }, {}},
        {"PlayWithIndexNegative", [] { SoundsManager::PlayWithIndex("three", -1); }, {}},
        {"PlayRandomEmpty", [] { SoundsManager::PlayRandom("empty"); }, {}},
        {"PlayFirstMissingKey", [] { SoundsManager::PlayFirst("nope"); }, {}},
        {"PlayFirstKeyWithoutValue", [] { SoundsManager::PlayFirst("none"); }, {}},
        {"PlayFirstAbsentClip", [] { SoundsManager::PlayFirst("holes"); }, {}},
        {"PlaySecondPastAbsent", [] { SoundsManager::PlayWithIndex("holes", 1); }, {"fx play b"}},
        {"PlaySoundNull", [] { SoundsManager::PlaySound(nullptr, 0); }, {}},
        {"OneShotsOverlap",
         [] {
             // The second effect starts without a stop entry for the first.
             SoundsManager::PlayFirst("one");
             SoundsManager::PlayFirst("three");
         },
         {"fx play a", "fx play x"}},
        {"NewTrackReplacesOld",
         [] {
             // The second track takes over from the first without a "music stop" between them.
             SoundsManager::PlayWithIndexBackGround("music", 0);
             SoundsManager::PlayWithIndexBackGround("music", 1);
         },
         {"music loop m1", "music loop m2"}},
        {"BackGroundPastEnd", [] { SoundsManager::PlayWithIndexBackGround("music", 2); }, {}},
        {"StopBoth", [] { SoundsManager::Stop(true, true); }, {"fx stop", "music stop"}},
        {"StopMusicOnly", [] { SoundsManager::Stop(true, false); }, {"music stop"}},
        {"PauseUnpause",
         [] {
             SoundsManager::PlayFirstBackGround("music");
             SoundsManager::PauseBackGround();
             SoundsManager::UnpauseBackGround();
         },
         {"music loop m1", "music pause", "music unpause"}},
    };
    return cases;
}

TEST_P(SoundsManagerPlays, AsTheTableSays) {
    const auto& c = PlayCases()[GetParam()];
    // Must come before the call: without a manager nothing plays, and the cases that expect an
    // empty log would pass for the wrong reason.
    Create();
    c.call();
    EXPECT_EQ(Ops(), c.expected) << c.name;
}

// Range leaves out its upper end, so the indexes run from 0 to size - 1 and a new row in the table
// becomes a test by itself.
INSTANTIATE_TEST_SUITE_P(Cases, SoundsManagerPlays,
                         ::testing::Range(0, static_cast<int>(PlayCases().size())),
                         [](const auto& info) { return PlayCases()[info.param].name; });

using SoundsManagerTest = SoundFixture;

TEST_F(SoundsManagerTest, VolumesAreTheEntrysAndTheNewTrackTakesItsOwn) {
    Create();
    SoundsManager::PlayWithIndex("three", 1);
    SoundsManager::PlayWithIndexBackGround("music", 0);
    SoundsManager::PlayWithIndexBackGround("music", 1);
    ASSERT_EQ(log.Entries().size(), 3u);
    // 0.4 belongs to clip y at index 1 of "three". The last entry has 0.7 from m2, so the 0.3 of
    // the replaced track is not carried over.
    EXPECT_FLOAT_EQ(log.Entries()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(log.Entries()[2].volume, 0.7f);
    EXPECT_EQ(log.Entries()[2].key, "music");
    EXPECT_EQ(log.Entries()[2].index, 1);
    EXPECT_EQ(device.Music()->Name(), "m2");
}

TEST_F(SoundsManagerTest, EffectsOffSilencesEffectsButNotMusic) {
    Create();
    SoundsManager::SetIsSoundEnabled(false);
    SoundsManager::PlayFirst("one");
    SoundsManager::PlayRandom("three");
    SoundsManager::PlayFirstBackGround("music");
    EXPECT_EQ(Ops(), Strings{"music loop m1"});
    // The two switches are separate: music still started with effects off, and turning it off now
    // blocks new tracks but leaves m1 running.
    SoundsManager::SetIsMusicEnabled(false);
    SoundsManager::PlayFirstBackGround("music");
    EXPECT_EQ(Ops().size(), 1u) << "music off starts nothing";
    EXPECT_TRUE(device.IsMusicPlaying()) << "switching off stops nothing already playing";
}

TEST_F(SoundsManagerTest, FirstRunReadsBothOnAndEverySetIsStoredAsZeroOrOne) {
    Create();
    EXPECT_TRUE(SoundsManager::IsSoundEnabled());
    EXPECT_TRUE(SoundsManager::IsMusicEnabled());
    // Reading a switch returns the default without storing it; the key appears only once a value
    // is set. The spelling is the stored name, so changing it would lose saved settings.
    EXPECT_FALSE(prefs.HasKey("IsMusikEnabled"));
    SoundsManager::SetIsMusicEnabled(false);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(prefs.GetInt("IsMusikEnabled", -1), 0);
    EXPECT_FALSE(prefs.HasKey("IsSoundEnabled"));
    SoundsManager::SetIsSoundEnabled(true);
    EXPECT_EQ(prefs.GetInt("IsSoundEnabled", -1), 1);

    // A restart reads what was stored.
    SoundsManager::ResetStatics();
    // The new manager gets the same prefs object, so it finds music stored as 0 and effects as 1.
    Create();
    EXPECT_FALSE(SoundsManager::IsMusicEnabled());
    EXPECT_TRUE(SoundsManager::IsSoundEnabled());
}

TEST_F(SoundsManagerTest, WithoutAnInstanceNothingPlaysOrCrashes) {
    // Create is left out on purpose here, so these calls run with no manager at all.
    SoundsManager::PlayFirst("one");
    SoundsManager::PlayRandomBackGround("music");
    SoundsManager::Stop(true, true);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SoundsManagerTest, AFaultyKeyIsLoggedOnce) {
    Create();
    Engine::LogCapture capture;
    // Nine faulty calls, three for each kind of fault: a missing key, an absent clip and an index
    // out of range. Only the first call for each key may write a message.
    for (int i = 0; i < 3; ++i) {
        SoundsManager::PlayFirst("nope");
        SoundsManager::PlayFirst("holes");
        SoundsManager::PlayWithIndex("three", -1);
    }
    int nope = 0, holes = 0, three = 0;
    for (const auto& e : capture.Entries()) {
        // The comparison adds 0 or 1, so each counter ends as the number of messages that quote
        // its key.
        nope += e.message.find("'nope'") != std::string::npos;
        holes += e.message.find("'holes'") != std::string::npos;
        three += e.message.find("'three'") != std::string::npos;
    }
    EXPECT_EQ(nope, 1);
    EXPECT_EQ(holes, 1);
    EXPECT_EQ(three, 1);
}

TEST_F(SoundsManagerTest, RandomPicksComeFromTheLibrarysOwnSeed) {
    // Each run starts from reset statics and a new manager, so the random sequence begins again
    // and both runs must pick the same twelve clips.
    auto picks = [this] {
        log.Clear();
        SoundsManager::ResetStatics();
        Create();
        Strings out;
        // The comma keeps both steps inside the loop. Moving on one second after each play ends
        // the half-second clip, so no pick is dropped by the limit of four copies.
        for (int i = 0; i < 12; ++i) SoundsManager::PlayRandom("three"), clock += 1.0;
        for (const auto& e : log.Entries()) out.push_back(e.clip);
        return out;
    };
    const Strings first = picks();
    EXPECT_EQ(picks(), first);
    // Seeing both the first and the last clip shows that the pick covers the whole list, ends
    // included.
    EXPECT_GT(std::count(first.begin(), first.end(), "x"), 0);
    EXPECT_GT(std::count(first.begin(), first.end(), "z"), 0);
}

TEST_F(SoundsManagerTest, OneShotsAreDroppedNeverCutWhenACipHasFourCopiesOrAllVoicesAreBusy) {
    Create();
    // Four copies of "a" may sound at once; the fifth is logged as a drop and the running ones go
    // on.
    for (int i = 0; i < 5; ++i) SoundsManager::PlayFirst("one");
    EXPECT_EQ(Ops(), (Strings{"fx play a", "fx play a", "fx play a", "fx play a", "fx drop a"}));
    clock += 1.0;  // all four ended
    log.Clear();
    SoundsManager::PlayFirst("one");
    EXPECT_EQ(Ops(), Strings{"fx play a"});

    // 32 voices busy with distinct clips: the 33rd is dropped.
    for (int i = 0; i < 31; ++i) {
        // A different clip name for each key keeps the limit of four copies out of play. With the
        // "a" still sounding, these 31 make 32 busy voices.
        const std::string key = "k" + std::to_string(i);
        settings->sounds.Set(key, Entries({{Clip(key), 1.0f}}));
        SoundsManager::PlayFirst(key);
    }
    EXPECT_EQ(device.PlayingOneShots(), 32);
    log.Clear();
    SoundsManager::PlayFirst("three");
    EXPECT_EQ(Ops(), Strings{"fx drop x"});
}

}  // namespace
}  // namespace SoundTests
