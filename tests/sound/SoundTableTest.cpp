/*
 * Tests the sound table at three levels: how it follows edits to its key list, how it is written
 * to and read from JSON, and whether the shipped data is complete. The first group edits a
 * SoundKeys object and looks at the table linked to it. The JSON group uses tables with no key
 * list and passes in a function that turns a clip name into a clip.
 */
#include <set>

#include "engine/audio/SynthPatch.h"
#include "engine/resources/Resources.h"
#include "sound/SoundTable.h"
#include "sound/SoundsPlacements.h"
#include "sound/SynthClips.h"
#include "tests/sound/SoundFixture.h"

namespace SoundTests {
namespace {

using TolvekSound::AudioSourceSettings;
using TolvekSound::SoundKeys;
using Strings = std::vector<std::string>;

struct ValidateTest : ::testing::Test {
    ValidateTest() {
        // The key list is linked before OnEnable, which starts the table following it; keys is
        // also declared first, so it outlives the table.
        table._soundKey = &keys;
        table.OnEnable();
    }
    SoundKeys keys{Strings{"a", "b"}};
    AudioSourceSettings table;
};

TEST_F(ValidateTest, EditingTheKeysKeepsHeldValuesAddsEmptyOnesAndDropsTheRest) {
    table.sounds.Set("a", Entries({{Clip("ca"), 1.0f}}));
    table.sounds.Set("b", Entries({{Clip("cb"), 0.5f}}));
    // The repeated "b" is taken once and the new list sets the order: a table holding a and b
    // becomes b, c. The clip of b is kept, c arrives without a value and a is gone.
    keys.SetSoundKey(Strings{"b", "c", "b"});
    EXPECT_EQ(table.sounds.Keys(), (Strings{"b", "c"}));
    ASSERT_NE(table.sounds.Get("b"), nullptr);
    EXPECT_EQ(table.sounds.Get("b")->audioClip[0].audioClip->Name(), "cb");
    EXPECT_TRUE(table.sounds.ContainsKey("c"));
    EXPECT_EQ(table.sounds.Get("c"), nullptr);
    EXPECT_FALSE(table.sounds.ContainsKey("a"));
}

TEST_F(ValidateTest, AnAbsentListChangesNothingAndAnEmptyOneClears) {
    table.sounds.Set("a", Entries({}));
    // No list and an empty list differ: nullopt leaves the one entry in place, while an empty list
    // removes it.
    keys.SetSoundKey(std::nullopt);
    EXPECT_EQ(table.sounds.Count(), 1u);
    keys.SetSoundKey(Strings{});
    EXPECT_EQ(table.sounds.Count(), 0u);
    table.OnDisable();
    table.sounds.Set("a", Entries({}));
    keys.SetSoundKey(Strings{"z"});
    EXPECT_EQ(table.sounds.Keys(), Strings{"a"}) << "a disabled table does not follow";
}

TEST(SoundTableJson, KeyOrderAndValuesSurviveASaveAndLoad) {
    AudioSourceSettings table;
    // The keys z, a, m are out of alphabetical order, so a reader or writer that sorted them would
    // fail. The absent clip, the null value and the empty entry check that gaps survive too.
    table.sounds.Set("z", Entries({{Clip("cz"), 0.25f}, {nullptr, 1.0f}}));
    table.sounds.Set("a", nullptr);
    table.sounds.Set("m", Entries({}));
    TolvekSound::SoundsTypelDictionary read;
    std::string error;
    ASSERT_TRUE(AudioSourceSettings::FromJson(
        table.ToJson(), [](const std::string& n) { return Clip(n); }, read, error))
        << error;
    EXPECT_EQ(read.Keys(), (Strings{"z", "a", "m"}));
    EXPECT_EQ(read.Get("z")->audioClip[0].audioClip->Name(), "cz");
    EXPECT_FLOAT_EQ(read.Get("z")->audioClip[0].volume, 0.25f);
    EXPECT_EQ(read.Get("z")->audioClip[1].audioClip, nullptr);
    EXPECT_EQ(read.Get("a"), nullptr);
}

TEST(SoundTableJson, ADamagedTableIsRefusedWithTheReason) {
    // Each pair holds a damaged text and a fragment its error message must contain; in the last
    // one a volume of 2 lies outside 0-1.
    const std::pair<const char*, const char*> cases[] = {
        {"[1,2]", "not a JSON object"},
        {R"({"keys":["a"]})", "'keys' and 'values'"},
        {R"({"keys":["a"],"values":[]})", "differ in length"},
        {R"({"keys":[3],"values":[null]})", "not a text"},
        {R"({"keys":["a"],"values":[{"audioClip":[{"clip":"x","volume":2}]}]})", "0-1"},
    };
    for (const auto& [text, reason] : cases) {
        TolvekSound::SoundsTypelDictionary read;
        std::string error;
        EXPECT_FALSE(AudioSourceSettings::FromJson(text, {}, read, error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
    }
}

// The shipped table: every key the game plays is there, in the key list, with clips whose
// parameter files read.
TEST(ShippedSoundTable, HoldsEveryKeyWithReadableClips) {
    Engine::World world;
    Engine::Resources resources(world, Engine::Resources::DefaultRoot());
    auto table = TolvekSound::SoundTable::Load(resources);
    const auto& sounds = table.settings->Sounds();
    const auto& listed = *table.keys->SoundKey();
    // Order counts as well: the same keys in another order fail.
    EXPECT_EQ(sounds.Keys(), listed) << "run `marchlines sounds sync`";
    for (std::string_view key : Other::Constants::SoundsPlacements::kTableKeys) {
        const auto* audio = sounds.Get(key);
        // ASSERT leaves the test here, before a missing entry would be dereferenced below.
        ASSERT_NE(audio, nullptr) << key;
        ASSERT_FALSE(audio->audioClip.empty()) << key;
        for (const auto& entry : audio->audioClip) {
            ASSERT_NE(entry.audioClip, nullptr) << key;
            EXPECT_GT(entry.audioClip->Length(), 0.02) << key;
            EXPECT_GT(entry.volume, 0.0f) << key;
        }
    }
    EXPECT_GE(sounds.Get("env_green")->audioClip.size(), 3u);
    EXPECT_EQ(sounds.Get("PlayerUnitsDamageUnit")->audioClip.size(), 3u);
    EXPECT_EQ(sounds.Get("PlayerTankDamageTank")->audioClip.size(), 3u);
    // These environments have no entry of their own; the controller test sets env_snow and expects
    // the key env_green.
    for (const char* name : {"env_snow", "env_lava", "env_mine", "env_jungle", "env_darkmine"})
        EXPECT_FALSE(sounds.ContainsKey(name)) << name << " is only a name";
    for (const auto& entry : sounds.Get("env_green")->audioClip)
        EXPECT_TRUE(entry.audioClip->IsLoop());
}

}  // namespace
}  // namespace SoundTests
