/*
 * Names localisation keys as compile-time constants, so callers pass a constant instead of
 * retyping a string. The constants are inline, so many sources can include them without duplicate
 * definitions, and they view string literals, so they stay valid for the whole run. ALL_KEYS
 * repeats them as an array that can be walked. That array is kept by hand: a constant added here
 * but not there still compiles and is missed by whatever walks the array. A table lookup compares
 * the value, not the constant's name, so a changed value has to change in the language tables too.
 */
#pragma once

#include <string_view>

// The localisation keys, one constant each, beside the other shared names.
namespace Other::Constants::LocalizationPlacements {

// For most constants the value is the name in lower case. Some differ, so take the key from the
// value and never work it out from the name.
inline constexpr std::string_view BUTTON_PLAY = "button_play";
inline constexpr std::string_view BUTTON_NO_ADS_ON_LEVEL = "button_no_ads_on_level";
inline constexpr std::string_view HEADER_FAILED = "header_failed";
inline constexpr std::string_view HEADER_VICTORY = "header_victory";
inline constexpr std::string_view BUTTON_AGAIN = "button_again";
inline constexpr std::string_view HEADER_LEVEL = "header_level";
inline constexpr std::string_view SETTINGS = "settings";
inline constexpr std::string_view SETTINGS_PRIVACY = "settings_privacy";
inline constexpr std::string_view SETTINGS_TERMS = "settings_terms";
inline constexpr std::string_view SETTINGS_VIBRATION = "settings_vibration";
inline constexpr std::string_view SETTINGS_WITHDRAW = "settings_withdraw";
// This key is also the beginning of TUTOR_CAPTURE_THE_TOWER_LONG's key. Lookups compare whole
// keys, so the two texts are independent and a missing long text does not fall back to this one.
inline constexpr std::string_view TUTOR_CAPTURE_THE_TOWER = "tutor_capture_the_tower";
inline constexpr std::string_view TUTOR_CONQUER_ALL_BUILDINGS = "tutor_conquer_all_buildings";
inline constexpr std::string_view TUTOR_SWIPE_TO_MAKE = "tutor_swipe_to_make";
inline constexpr std::string_view TUTOR_SWIPE_TO_CUT = "tutor_swipe_to_cut";
inline constexpr std::string_view TUTOR_UPGRADE_THE_HOUSE = "tutor_upgrade_the_house";
inline constexpr std::string_view TUTOR_TWO_PATHS = "tutor_two_paths";
inline constexpr std::string_view TUTOR_CAPTURE_THE_TOWER_LONG = "tutor_capture_the_tower_long";
inline constexpr std::string_view GAME_TUTOR_TANKS_DESCR = "game_tutor_tanks_descr";
inline constexpr std::string_view GAME_TUTOR_ATTACK_BUILDINGS = "game_tutor_attack_buildings";
// Ends in "_desc", while the tanks and resources keys end in "_descr". The spelling is part of the
// key and has to match the table letter for letter.
inline constexpr std::string_view GAME_TUTOR_WALLS_DESC = "game_tutor_walls_desc";
inline constexpr std::string_view GAME_TUTOR_WALLS = "game_tutor_walls";
// The fifth letter is the Cyrillic ie in both the name (U+0415) and the key (U+0435); the
// mines popup itself asks for MINES_DESCR_LOOKUP, which ends in "_descr".
inline constexpr std::string_view GAME_TUTOR_MINЕS_DESCR = "game_tutor_min\u0435s_desc";
// The name is plain Latin, but the value carries the Cyrillic letter, written as an escape so that
// it can be seen. In UTF-8 that letter takes two bytes, D0 B5, so an ordinary e typed in its place
// makes a different key.
inline constexpr std::string_view MINES_DESCR_LOOKUP = "game_tutor_min\u0435s_descr";
// Spelled with a Latin e, unlike the two keys above, so a text search for one spelling does not
// find the other.
inline constexpr std::string_view GAME_TUTOR_MINES = "game_tutor_mines";
inline constexpr std::string_view GAME_TUTOR_RESOURCES_DESCR = "game_tutor_resources_descr";
inline constexpr std::string_view GAME_TUTOR_RESOURCES = "game_tutor_resources";
inline constexpr std::string_view TUTOR_CAPTURE_THE_FACTORY = "tutor_capture_the_factory";
inline constexpr std::string_view TUTOR_TANKS_DOUBLE_ATTACK = "tutor_tanks_double_attack";
inline constexpr std::string_view TUTOR_CAPTURE_ROCKET_LAUNCHER = "tutor_capture_rocket_launcher";
inline constexpr std::string_view TUTOR_AIM_ANYWHERE = "tutor_aim_anywhere";
inline constexpr std::string_view BUTTON_NEXT_REGION = "button_next_region";
// The name splits "2_X" where the key has "2x".
inline constexpr std::string_view BUTTON_2_X_BOOST = "button_2x_boost";
inline constexpr std::string_view NOTIFICATION_NOMONEY = "notification_nomoney";
inline constexpr std::string_view NOTIFICATION_NOADS = "notification_noads";
inline constexpr std::string_view BUTTON_NEXT = "button_next";
inline constexpr std::string_view HEADER_EXIT = "header_exit";
inline constexpr std::string_view BUTTON_YES = "button_yes";
inline constexpr std::string_view BUTTON_NO = "button_no";
inline constexpr std::string_view BUTTON_RESUME = "button_resume";
inline constexpr std::string_view BUTTON_OK = "button_ok";
// From here some names say "mission" where the keys say "challenge"; search the tables for the
// value.
inline constexpr std::string_view DAILY_MISSION_HEADER = "challenge_header";
inline constexpr std::string_view COMPLETE_THE_SECRET_MISSION = "challenge_text_main";
inline constexpr std::string_view CHALLENGE_TEXT_GET_REWARDS = "challenge_text_get_rewards";
inline constexpr std::string_view CHALLENGE_BUTTON_ACCEPT = "challenge_button_accept";
// The name reads like the start of a sentence, but the key is an ordinary header key.
inline constexpr std::string_view NEW_MISSION_IN = "challenge_header_new_mission";
inline constexpr std::string_view NO_INTERNET_CONNECTION = "challenge_header_no_internet";
// Differs from the next key only in the order of its last two words. They are separate entries,
// and swapping them compiles without a warning.
inline constexpr std::string_view CHALLENGE_LEVEL_HEADER = "challenge_level_header";
inline constexpr std::string_view CHALLENGE_HEADER_LEVEL = "challenge_header_level";
inline constexpr std::string_view CHALLENGE_BUTTON_LEAVE_MISSION = "challenge_button_leave_mission";
inline constexpr std::string_view BUTTON_PLAY_NOW = "button_play_now";
inline constexpr std::string_view BUTTON_UNLOCK_AT_LEVEL = "button_unlock_at_level";
inline constexpr std::string_view HEADER_AD_BREAK = "header_ad_break";

// Every key a screen or tutorial can ask for: each needs an English text.
inline constexpr std::string_view ALL_KEYS[] = {
    BUTTON_PLAY,
    BUTTON_NO_ADS_ON_LEVEL,
    HEADER_FAILED,
    HEADER_VICTORY,
    BUTTON_AGAIN,
    HEADER_LEVEL,
    SETTINGS,
    SETTINGS_PRIVACY,
    SETTINGS_TERMS,
    SETTINGS_VIBRATION,
    SETTINGS_WITHDRAW,
    TUTOR_CAPTURE_THE_TOWER,
    TUTOR_CONQUER_ALL_BUILDINGS,
    TUTOR_SWIPE_TO_MAKE,
    TUTOR_SWIPE_TO_CUT,
    TUTOR_UPGRADE_THE_HOUSE,
    TUTOR_TWO_PATHS,
    TUTOR_CAPTURE_THE_TOWER_LONG,
    GAME_TUTOR_TANKS_DESCR,
    GAME_TUTOR_ATTACK_BUILDINGS,
    GAME_TUTOR_WALLS_DESC,
    GAME_TUTOR_WALLS,
    GAME_TUTOR_MINЕS_DESCR,
    MINES_DESCR_LOOKUP,
    GAME_TUTOR_MINES,
    GAME_TUTOR_RESOURCES_DESCR,
    GAME_TUTOR_RESOURCES,
    TUTOR_CAPTURE_THE_FACTORY,
    TUTOR_TANKS_DOUBLE_ATTACK,
    TUTOR_CAPTURE_ROCKET_LAUNCHER,
    TUTOR_AIM_ANYWHERE,
    BUTTON_NEXT_REGION,
    BUTTON_2_X_BOOST,
    NOTIFICATION_NOMONEY,
    NOTIFICATION_NOADS,
    BUTTON_NEXT,
    HEADER_EXIT,
    BUTTON_YES,
    BUTTON_NO,
    BUTTON_RESUME,
    BUTTON_OK,
    DAILY_MISSION_HEADER,
    COMPLETE_THE_SECRET_MISSION,
    CHALLENGE_TEXT_GET_REWARDS,
    CHALLENGE_BUTTON_ACCEPT,
    NEW_MISSION_IN,
    NO_INTERNET_CONNECTION,
    CHALLENGE_LEVEL_HEADER,
    CHALLENGE_HEADER_LEVEL,
    CHALLENGE_BUTTON_LEAVE_MISSION,
    BUTTON_PLAY_NOW,
    BUTTON_UNLOCK_AT_LEVEL,
    HEADER_AD_BREAK,
};

}  // namespace Other::Constants::LocalizationPlacements
