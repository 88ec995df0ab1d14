/*
 * Names the places in the game where an ad can be offered, as compile-time strings. TolvekApp
 * inherits them, and a show passes the chosen one through AdsManager to the provider, so changing
 * a value changes what the provider receives.
 */
#pragma once

namespace Tolvek {

// The ad placement names, for code that needs the names without the ad calls. TolvekApp
// carries the same constants.
struct AdsPlacements {
    // The value contains level_before_win though the name has no LEVEL, so the strings cannot be
    // derived from the names.
    static constexpr const char* AD_INTERSTITIAL_BEFORE_WIN = "ad_interstitial_level_before_win";
    static constexpr const char* AD_INTERSTITIAL_LEVEL_NEXT = "ad_interstitial_level_next";
    static constexpr const char* AD_INTERSTITIAL_LEVEL_RESTART = "ad_interstitial_level_restart";
    static constexpr const char* AD_INTERSTITIAL_LEVEL_RELOAD = "ad_interstitial_level_reload";
    static constexpr const char* AD_INTERSTITIAL_HOUSE_DESTRUCTION =
        "ad_interstitial_house_destruction";
    static constexpr const char* AD_REWARDED_FREE_BONUS = "ad_rewarded_free_bonus";
    static constexpr const char* AD_REWARDED_BOOST_ON_LEVEl = "ad_rewarded_boost_on_level";
    static constexpr const char* AD_REWARDED_BOOST_ON_FAIL = "ad_rewarded_boost_on_fail";
    static constexpr const char* AD_REWARDED_GET_COINS = "ad_rewarded_get_coins";
    static constexpr const char* AD_REWARDED_CHALLENGE_ACCEPT = "ad_rewarded_challenge_accept";
    static constexpr const char* AD_REWARDED_CHALLENGE_NEXT = "ad_rewarded_challenge_next";
    static constexpr const char* AD_REWARDED_PLAY_NO_ADS = "ad_rewarded_play_no_ads";
};

}  // namespace Tolvek
