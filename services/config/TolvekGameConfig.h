/*
 * Defines a copyable record of settings that is complete as soon as it is built: the numbers come
 * from the initialisers here and the two level lists from the constructor. The fields are public
 * and check nothing, so type and range are tested where remote values are written.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Tolvek {

// The game's tunables, filled from the remote configuration; a key missing remotely keeps the
// default below. Field names are the remote keys.
class TolvekGameConfig {
public:
    TolvekGameConfig();
    virtual ~TolvekGameConfig() = default;
    // Since the copy operations and the destructor are declared, no move is generated: std::move
    // on a record still copies both level texts.
    TolvekGameConfig(const TolvekGameConfig&) = default;
    TolvekGameConfig& operator=(const TolvekGameConfig&) = default;

    int32_t show_inter_after_level = 1;
    int32_t show_rateus_after_level = 3;
    // Level lists as JSON text: {"levels": [{"id": …, "isTutor": …}, …]}.
    std::string levels;
    std::string challenge_levels;
    int32_t show_play_no_ads_first_level = 1;
    int32_t show_challenge_after_level = 3;
    int32_t show_challenge_button_next = 1;
    int32_t show_challenge_button_accept_with_reward = 1;
    int32_t show_challenge_per_level = 10;
    int32_t show_boost_button_on_fail_screen = 0;
    int32_t show_boost_button_on_level_screen = 0;
    int32_t show_buyenv_button_first_level = 3;
    int32_t show_boost_button_first_level = 3;
    int32_t show_bomb_button_first_level = 3;
    int32_t show_getcoins_button_first_level = 1;
    int32_t show_xgold_button_first_level = 0;
    int32_t level_interstitial_variant = 0;
    int32_t level_interstitial_house_progress = 0;
    int32_t delay_next_button_on_win_screen = 0;
    int32_t delay_restart_button_on_loose_screen = 0;
    int32_t force_change_env_after_level = 0;
    int32_t level_capture_neutral_houses_to_win = 0;
    int32_t level_interstitial_show_adbrake_screen = 1;
    int32_t level_interstitial_max_per_level = 1;
    int32_t level_interstitial_delay = 30;
    // These two are the only float fields, so a remote value may be fractional here, while 0.5
    // sent for an int32_t field is refused.
    float level_interstitial_progress_min = 0.5f;
    float level_interstitial_progress_max = 0.9f;
    int32_t level_interstitial_first_level = 1;
    int32_t settings_sound_default_value = 0;
    int32_t settings_music_default_value = 0;
    int32_t ad_banner_enable = 1;

    static const char* DefaultLevels();
    static const char* DefaultChallengeLevels();
};

}  // namespace Tolvek
