/*
 * Gives names to the strings that SoundsManager looks up in its sound table, so callers need not
 * spell them out. A lookup compares the whole string, case included, so each value here has to
 * equal the table's key exactly. kTableKeys then gathers 25 of the 30 names as the set a table
 * must hold. A new constant is not added to that list by itself; it has to be entered there by
 * hand if tables are to be held to it.
 */
#pragma once

#include <string_view>

// The sound keys of the game's table.
namespace Other::Constants::SoundsPlacements {

// The constant's name can change freely, but its text is the lookup key and can change only
// together with the table.
inline constexpr std::string_view BUTTON_CLICK = "ButtonClick";
inline constexpr std::string_view CLOSE_WINDOW = "CloseWindow";
inline constexpr std::string_view OPEN_VICTORY_WINDOW = "OpenVictoryWindow";
inline constexpr std::string_view OPEN_LOSE_WINDOW = "OpenLoseWindow";
inline constexpr std::string_view HOUSE_STAGE_UP = "HouseStageUp";
inline constexpr std::string_view HOUSE_STAGE_DOWN = "HouseStageDown";
// Still listed in kTableKeys, so a table has to hold it all the same.
inline constexpr std::string_view HOUSE_LEVEL_UP = "HouseLevelUp";  // not played
inline constexpr std::string_view HOUSE_LEVEL_DOWN = "HouseLevelDown";
inline constexpr std::string_view HOUSE_MAX_LEVEL = "HouseMaxLevel";
// The spelling is part of the key. Altering it here alone would make GetSources return nullptr,
// and the sound would be logged once and stay silent.
inline constexpr std::string_view ARMAGEDON_BOOM = "ArmagedonBoom";
inline constexpr std::string_view AIRPLANE_FLY = "AirplaneFly";
inline constexpr std::string_view CAPTURE_HOUSE = "CaptureHouse";
inline constexpr std::string_view ENEMY_CAPTURE_HOUSE = "EnemyCaptureHouse";
inline constexpr std::string_view COINS_ADD = "CoinsAdd";
// This key and DESTROY_WAY also stay in kTableKeys, so neither can be dropped from a table.
inline constexpr std::string_view CREATE_WAY = "CreateWay";    // not played
inline constexpr std::string_view DESTROY_WAY = "DestroyWay";  // not played
inline constexpr std::string_view PLAYER_DESTROY_WALL = "PlayerDestroyWall";
inline constexpr std::string_view PLAYER_MINE_BOOM = "PlayerMineBoom";
inline constexpr std::string_view PLAYER_TOWER_SHOOT = "PlayerTowerShoot";
inline constexpr std::string_view SPEED_BOOST = "SpeedBoost";
inline constexpr std::string_view PLAYER_UNITS_DAMAGE_UNIT = "PlayerUnitsDamageUnit";
inline constexpr std::string_view PLAYER_TANK_DAMAGE_TANK = "PlayerTankDamageTank";
// The one environment name in kTableKeys. The env_ keys are lower case, unlike the others, and the
// lookup does not forgive a difference in case.
inline constexpr std::string_view ENV_GREEN = "env_green";
// From here to ENV_DARKMINE the five names are left out of kTableKeys, so a table may lack them.
// Asking SoundsManager to play one that is absent logs "no such key" and plays nothing.
inline constexpr std::string_view ENV_SNOW = "env_snow";
inline constexpr std::string_view ENV_LAVA = "env_lava";
inline constexpr std::string_view ENV_MINE = "env_mine";
inline constexpr std::string_view ENV_JUNGLE = "env_jungle";
inline constexpr std::string_view ENV_DARKMINE = "env_darkmine";
// An ordinary key despite its name: SoundsManager gives it no special treatment, and it is not
// tied to the sound switch.
inline constexpr std::string_view DISABLED = "Disabled";
inline constexpr std::string_view GET_RESOURCES = "GetResources";

// The keys a table must hold: every one above but the environment names that are only names.
inline constexpr std::string_view kTableKeys[] = {BUTTON_CLICK,
                                                  CLOSE_WINDOW,
                                                  OPEN_VICTORY_WINDOW,
                                                  OPEN_LOSE_WINDOW,
                                                  HOUSE_STAGE_UP,
                                                  HOUSE_STAGE_DOWN,
                                                  HOUSE_LEVEL_UP,
                                                  HOUSE_LEVEL_DOWN,
                                                  HOUSE_MAX_LEVEL,
                                                  ARMAGEDON_BOOM,
                                                  AIRPLANE_FLY,
                                                  CAPTURE_HOUSE,
                                                  ENEMY_CAPTURE_HOUSE,
                                                  COINS_ADD,
                                                  CREATE_WAY,
                                                  DESTROY_WAY,
                                                  PLAYER_DESTROY_WALL,
                                                  PLAYER_MINE_BOOM,
                                                  PLAYER_TOWER_SHOOT,
                                                  SPEED_BOOST,
                                                  PLAYER_UNITS_DAMAGE_UNIT,
                                                  PLAYER_TANK_DAMAGE_TANK,
                                                  ENV_GREEN,
                                                  DISABLED,
                                                  GET_RESOURCES};

}  // namespace Other::Constants::SoundsPlacements
