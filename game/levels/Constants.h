#pragma once

#include <string_view>

// Keys and names shared across the game. Namespaces rather than classes, so the sound and
// localisation tables can live in their own headers under the same names.
namespace Other::Constants {

namespace PlayerPrefsNames {
inline constexpr std::string_view PLAYER_DATA = "PlayerData";
inline constexpr std::string_view VIBRATION = "Vibration";
inline constexpr std::string_view MUSIC = "Music";
inline constexpr std::string_view SOUNDS = "Sounds";
inline constexpr std::string_view LAST_DATE = "LastDate";
inline constexpr std::string_view IS_DAILY_CHALLENGE_LEVEL_READY = "ChallengeLevelReady";
inline constexpr std::string_view IS_DAILY_CHALLENGE_LEVEL_TRY_PASS = "ChallengeLevelTryPass";
// Prefixes of the keys where unreadable stored values are kept, one per damage:
// "PlayerData.damaged-20240307T180509Z".
inline constexpr std::string_view PLAYER_DATA_DAMAGED = "PlayerData.damaged";
inline constexpr std::string_view LAST_DATE_DAMAGED = "LastDate.damaged";
}  // namespace PlayerPrefsNames

namespace TagNames {
inline constexpr std::string_view SHEEP = "Sheep";
inline constexpr std::string_view HOUSE = "House";
inline constexpr std::string_view WARRIOR = "Warrior";
inline constexpr std::string_view TOWER = "Tower";
inline constexpr std::string_view BULLET = "Bullet";
inline constexpr std::string_view ITEM = "Item";
inline constexpr std::string_view BULLET_AIM = "BulletAim";
}  // namespace TagNames

namespace ResourcePath {
inline constexpr std::string_view PATH_TO_ARMAGEDON = "Prefabs/Armagedon";
}  // namespace ResourcePath

}  // namespace Other::Constants
