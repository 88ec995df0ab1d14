/*
 * Pins down the game config: its key list, its default values, the exact text of its level lists,
 * and how a JSON document of overrides is applied to it. One table ties each integer key to its
 * field and default, and both the defaults test and the override test walk it. The remaining tests
 * feed in bad values and bad documents, separating a wrong value, which costs only its own key,
 * from a document that is not an object, which changes nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/util/Log.h"
#include "services/config/GameConfigOverrides.h"
#include "services/config/VornikGameConfig.h"

using Tolvek::TolvekGameConfig;

namespace {

// Pairs a key's name in the JSON with a pointer to the field it fills, so a loop can compare the
// two without naming each field in code.
struct IntKey {
    const char* key;
    int32_t TolvekGameConfig::*member;
    int32_t defaultValue;
};

// A new integer key needs a row here as well as new totals in the tests below, because the row
// count is checked against the full key list.
const IntKey kIntKeys[] = {
    {"show_inter_after_level", &TolvekGameConfig::show_inter_after_level, 1},
    {"show_rateus_after_level", &TolvekGameConfig::show_rateus_after_level, 3},
    {"show_play_no_ads_first_level", &TolvekGameConfig::show_play_no_ads_first_level, 1},
    {"show_challenge_after_level", &TolvekGameConfig::show_challenge_after_level, 3},
    {"show_challenge_button_next", &TolvekGameConfig::show_challenge_button_next, 1},
    {"show_challenge_button_accept_with_reward",
     &TolvekGameConfig::show_challenge_button_accept_with_reward, 1},
    {"show_challenge_per_level", &TolvekGameConfig::show_challenge_per_level, 10},
    {"show_boost_button_on_fail_screen", &TolvekGameConfig::show_boost_button_on_fail_screen, 0},
    {"show_boost_button_on_level_screen", &TolvekGameConfig::show_boost_button_on_level_screen, 0},
    {"show_buyenv_button_first_level", &TolvekGameConfig::show_buyenv_button_first_level, 3},
    {"show_boost_button_first_level", &TolvekGameConfig::show_boost_button_first_level, 3},
    {"show_bomb_button_first_level", &TolvekGameConfig::show_bomb_button_first_level, 3},
    {"show_getcoins_button_first_level", &TolvekGameConfig::show_getcoins_button_first_level, 1},
    {"show_xgold_button_first_level", &TolvekGameConfig::show_xgold_button_first_level, 0},
    {"level_interstitial_variant", &TolvekGameConfig::level_interstitial_variant, 0},
    {"level_interstitial_house_progress", &TolvekGameConfig::level_interstitial_house_progress, 0},
    {"delay_next_button_on_win_screen", &TolvekGameConfig::delay_next_button_on_win_screen, 0},
    {"delay_restart_button_on_loose_screen",
     &TolvekGameConfig::delay_restart_button_on_loose_screen, 0},
    {"force_change_env_after_level", &TolvekGameConfig::force_change_env_after_level, 0},
    {"level_capture_neutral_houses_to_win", &TolvekGameConfig::level_capture_neutral_houses_to_win,
     0},
    {"level_interstitial_show_adbrake_screen",
     &TolvekGameConfig::level_interstitial_show_adbrake_screen, 1},
    {"level_interstitial_max_per_level", &TolvekGameConfig::level_interstitial_max_per_level, 1},
    {"level_interstitial_delay", &TolvekGameConfig::level_interstitial_delay, 30},
    {"level_interstitial_first_level", &TolvekGameConfig::level_interstitial_first_level, 1},
    {"settings_sound_default_value", &TolvekGameConfig::settings_sound_default_value, 0},
    {"settings_music_default_value", &TolvekGameConfig::settings_music_default_value, 0},
    {"ad_banner_enable", &TolvekGameConfig::ad_banner_enable, 1},
};

// Returns the ids in document order. Text that does not parse, or an entry without an id, throws
// and so fails the calling test; an empty "levels" array gives an empty vector.
std::vector<std::string> Ids(const std::string& list) {
    std::vector<std::string> ids;
    const auto doc = nlohmann::json::parse(list);
    for (const auto& entry : doc.at("levels")) ids.push_back(entry.at("id").get<std::string>());
    return ids;
}

}  // namespace

TEST(GameConfigTest, DefaultsCoverEveryKey) {
    const Tolvek::VornikGameConfig config;
    const auto& keys = Tolvek::GameConfigKeys();
    ASSERT_EQ(keys.size(), 31u);
    // A set drops duplicates, so an equal size proves that no key is listed twice.
    EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), 31u);
    EXPECT_EQ(keys.front(), "show_inter_after_level");
    EXPECT_EQ(keys.back(), "ad_banner_enable");
    for (const auto& k : kIntKeys) EXPECT_EQ(config.*k.member, k.defaultValue) << k.key;
    EXPECT_FLOAT_EQ(config.level_interstitial_progress_min, 0.5f);
    EXPECT_FLOAT_EQ(config.level_interstitial_progress_max, 0.9f);
    EXPECT_EQ(config.levels, TolvekGameConfig::DefaultLevels());
    EXPECT_EQ(config.challenge_levels, TolvekGameConfig::DefaultChallengeLevels());
    // 27 integers, two floats and two lists.
    EXPECT_EQ(std::size(kIntKeys) + 4, keys.size());
}

// The lists are ordered data, not sorted names, so a change in position counts as a change. Adding
// or moving a level means updating the sizes and the spot indexes.
TEST(GameConfigTest, DefaultLevelListsKeepTheirOrderAndTextForm) {
    const TolvekGameConfig config;
    const auto levels = Ids(config.levels);
    const auto daily = Ids(config.challenge_levels);
    ASSERT_EQ(levels.size(), 182u);
    ASSERT_EQ(daily.size(), 46u);
    EXPECT_EQ(std::set<std::string>(levels.begin(), levels.end()).size(), 182u);
    EXPECT_EQ(std::set<std::string>(daily.begin(), daily.end()).size(), 46u);

    // Samples from the start, middle and end. Neighbours such as 139 to 142 show that the order
    // follows neither the numbers nor the suffixes.
    const std::pair<std::size_t, const char*> spots[] = {
        {0, "3TutorLevel"},        {1, "4TutorLevel"},        {2, "2TutorLevel"},
        {3, "LevelView 1"},        {9, "LevelView 182_NB"},   {22, "LevelView 100_ES"},
        {139, "LevelView 98_VL"},  {140, "LevelView 9"},      {141, "LevelView 102_ES"},
        {142, "LevelView 140_ES"}, {151, "LevelView 149_ES"}, {152, "LevelView 150_VL"},
        {181, "LevelView 179_VL"},
    };
    for (const auto& [index, id] : spots) EXPECT_EQ(levels[index], id) << index;
    EXPECT_EQ(daily.front(), "LevelViewDaily 0_NB");
    EXPECT_EQ(daily[6], "LevelViewDaily 27_ES");
    EXPECT_EQ(daily.back(), "LevelViewDaily 28_ES");

    // The exact text: ", " between entries, ": " after each key, tutorials flagged.
    std::string rebuilt = R"({"levels": [)";
    // Parsing would hide differences in spacing, so the text is rebuilt and compared whole. Index
    // 0 gives {"id": "3TutorLevel", "isTutor": true}, while index 3 gives {"id": "LevelView 1"}
    // with no flag.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i) rebuilt += ", ";
        rebuilt += R"({"id": ")" + levels[i] + (i < 3 ? R"(", "isTutor": true})" : R"("})");
    }
    EXPECT_EQ(config.levels, rebuilt + "]}");
    std::string rebuiltDaily = R"({"levels": [)";
    for (std::size_t i = 0; i < daily.size(); ++i)
        rebuiltDaily += (i ? R"(, {"id": ")" : R"({"id": ")") + daily[i] + R"("})";
    EXPECT_EQ(config.challenge_levels, rebuiltDaily + "]}");
}

TEST(GameConfigTest, EveryKeyCanBeOverridden) {
    TolvekGameConfig config;
    nlohmann::json doc = nlohmann::json::object();
    // Adding 7 moves every value off its default, 30 to 37 or 0 to 7 for example, so a key that
    // was not applied cannot pass by accident.
    for (const auto& k : kIntKeys) doc[k.key] = k.defaultValue + 7;
    doc["level_interstitial_progress_min"] = 0.25;
    // A whole number is accepted for a float key and reads back as 1.0.
    doc["level_interstitial_progress_max"] = 1;
    // A level list travels as a string that itself holds JSON, not as a nested array. An empty
    // list is a valid value too.
    doc["levels"] = R"({"levels": [{"id": "LevelView 5"}]})";
    doc["challenge_levels"] = R"({"levels": []})";
    // An unknown key counts neither as applied nor as rejected: 27 integers, two floats and two
    // lists make up the 31 applied.
    doc["unknown_key"] = "whatever";

    const auto result = Tolvek::ApplyGameConfigOverrides(config, doc.dump(), "test");
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.applied, 31);
    EXPECT_EQ(result.rejected, 0);
    for (const auto& k : kIntKeys) EXPECT_EQ(config.*k.member, k.defaultValue + 7) << k.key;
    EXPECT_FLOAT_EQ(config.level_interstitial_progress_min, 0.25f);
    EXPECT_FLOAT_EQ(config.level_interstitial_progress_max, 1.0f);
    EXPECT_EQ(Ids(config.levels), std::vector<std::string>{"LevelView 5"});
    EXPECT_TRUE(Ids(config.challenge_levels).empty());
}

TEST(GameConfigTest, WrongTypesAreSkippedKeyByKey) {
    struct Case {
        const char* key;
        nlohmann::json value;
    };
    // Text is not converted to a number, a fraction is not rounded, and true or null does not
    // count as an integer. 4294967296 is 2 to the power 32 and would wrap to 0 in 32 bits, so it
    // has to be refused. The list keys need text that parses and whose "levels" is an array, which
    // the last three rows each break in a different way.
    const Case rejected[] = {
        {"show_inter_after_level", "3"},
        {"show_rateus_after_level", 2.5},
        {"level_interstitial_delay", 4294967296LL},
        {"ad_banner_enable", true},
        {"settings_music_default_value", nullptr},
        {"level_interstitial_progress_min", "0.1"},
        {"levels", nlohmann::json::array()},
        {"challenge_levels", "not json"},
        {"levels", R"({"levels": {}})"},
    };
    for (const auto& c : rejected) {
        TolvekGameConfig config;
        const TolvekGameConfig defaults;
        // The second key is the control: its default is 10, so reading 4 proves it was applied
        // beside the bad one. Writing it as 4.0 also shows that a float with no fraction is good
        // enough for an integer key.
        nlohmann::json doc = {{c.key, c.value}, {"show_challenge_per_level", 4.0}};
        Engine::LogCapture log;
        const auto result = Tolvek::ApplyGameConfigOverrides(config, doc.dump(), "test");
        // accepted describes the document as a whole, so it stays true even though one value was
        // refused.
        EXPECT_TRUE(result.accepted) << c.key;
        EXPECT_EQ(result.rejected, 1) << c.key;
        EXPECT_EQ(config.show_challenge_per_level, 4) << "other keys still apply: " << c.key;
        EXPECT_TRUE(log.Contains(c.key, Engine::LogLevel::Warning)) << c.key;
        // Comparing with an untouched config shows that the refused value left its field alone,
        // rather than zeroing or half-writing it.
        EXPECT_EQ(config.show_inter_after_level, defaults.show_inter_after_level);
        EXPECT_EQ(config.show_rateus_after_level, defaults.show_rateus_after_level);
        EXPECT_EQ(config.level_interstitial_delay, defaults.level_interstitial_delay);
        EXPECT_EQ(config.ad_banner_enable, defaults.ad_banner_enable);
        EXPECT_EQ(config.levels, defaults.levels);
        EXPECT_EQ(config.challenge_levels, defaults.challenge_levels);
        EXPECT_FLOAT_EQ(config.level_interstitial_progress_min, 0.5f);
    }
}

TEST(GameConfigTest, DocumentsThatAreNotObjectsAreIgnoredWhole) {
    // The last text is cut off before its closing brace. It already holds a readable key with the
    // value 5, yet the field must stay at 1: nothing is applied from a document that does not
    // parse to the end.
    for (const char* text : {"", "not json", "[1, 2]", "42", R"({"show_inter_after_level": 5)"}) {
        TolvekGameConfig config;
        Engine::LogCapture log;
        const auto result = Tolvek::ApplyGameConfigOverrides(config, text, "test");
        EXPECT_FALSE(result.accepted) << text;
        EXPECT_EQ(config.show_inter_after_level, 1) << text;
        EXPECT_TRUE(log.Contains("not a JSON object", Engine::LogLevel::Error)) << text;
    }
}
