/*
 * Applies a JSON object of remote settings to a TolvekGameConfig. One static table pairs each key
 * with a pointer to the member it fills, and ApplyGameConfigOverrides walks that table, not the
 * document, so a key outside it has no effect. The member's type picks the reader that checks the
 * value, and a reader writes its target only after its checks have passed. GameConfigKeys is built
 * from the same table, so the two lists cannot disagree.
 */
#include "services/config/GameConfigOverrides.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "engine/util/Log.h"

namespace Tolvek {
namespace {

using Json = nlohmann::json;
using Member = std::variant<int32_t TolvekGameConfig::*, float TolvekGameConfig::*,
                            std::string TolvekGameConfig::*>;

struct Field {
    std::string_view key;
    Member member;
};

// The member's name, turned into a string, is the remote key, so renaming a config member also
// renames its key. The literal lives for the whole run, which keeps the string_view in Field
// valid.
#define TOLVEK_FIELD(name)             \
    Field {                            \
#name, &TolvekGameConfig::name \
    }

const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        TOLVEK_FIELD(show_inter_after_level),
        TOLVEK_FIELD(show_rateus_after_level),
        TOLVEK_FIELD(levels),
        TOLVEK_FIELD(challenge_levels),
        TOLVEK_FIELD(show_play_no_ads_first_level),
        TOLVEK_FIELD(show_challenge_after_level),
        TOLVEK_FIELD(show_challenge_button_next),
        TOLVEK_FIELD(show_challenge_button_accept_with_reward),
        TOLVEK_FIELD(show_challenge_per_level),
        TOLVEK_FIELD(show_boost_button_on_fail_screen),
        TOLVEK_FIELD(show_boost_button_on_level_screen),
        TOLVEK_FIELD(show_buyenv_button_first_level),
        TOLVEK_FIELD(show_boost_button_first_level),
        TOLVEK_FIELD(show_bomb_button_first_level),
        TOLVEK_FIELD(show_getcoins_button_first_level),
        TOLVEK_FIELD(show_xgold_button_first_level),
        TOLVEK_FIELD(level_interstitial_variant),
        TOLVEK_FIELD(level_interstitial_house_progress),
        TOLVEK_FIELD(delay_next_button_on_win_screen),
        TOLVEK_FIELD(delay_restart_button_on_loose_screen),
        TOLVEK_FIELD(force_change_env_after_level),
        TOLVEK_FIELD(level_capture_neutral_houses_to_win),
        TOLVEK_FIELD(level_interstitial_show_adbrake_screen),
        TOLVEK_FIELD(level_interstitial_max_per_level),
        TOLVEK_FIELD(level_interstitial_delay),
        TOLVEK_FIELD(level_interstitial_progress_min),
        TOLVEK_FIELD(level_interstitial_progress_max),
        TOLVEK_FIELD(level_interstitial_first_level),
        TOLVEK_FIELD(settings_sound_default_value),
        TOLVEK_FIELD(settings_music_default_value),
        TOLVEK_FIELD(ad_banner_enable),
    };
    return fields;
}

#undef TOLVEK_FIELD

// Integers may arrive as 3 or 3.0; anything fractional or outside 32 bits is refused.
bool ReadInt(const Json& value, int32_t& out) {
    // The JSON library reports a parsed non-negative integer as unsigned and as integer alike, so
    // the unsigned case is split off first: 3000000000 is above 2147483647 and is refused there,
    // while -5 goes on to the signed range test.
    if (value.is_number_integer() || value.is_number_unsigned()) {
        if (value.is_number_unsigned()) {
            const auto u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
            out = static_cast<int32_t>(u);
            return true;
        }
        const auto i = value.get<int64_t>();
        if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
            return false;
        out = static_cast<int32_t>(i);
        return true;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // These tests must come before the cast, because converting an out-of-range double to an
        // integer is undefined. 3.0 gives 3; 3.5 and 1e10 are refused.
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int32_t>::min() ||
            d > std::numeric_limits<int32_t>::max())
            return false;
        out = static_cast<int32_t>(d);
        return true;
    }
    return false;
}

bool ReadFloat(const Json& value, float& out) {
    if (!value.is_number()) return false;
    const double d = value.get<double>();
    // The range is tested on the double: 1e39 fits there but not in a float. Whole numbers pass
    // too, so 1 gives 1.0.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// A level list must at least be a JSON object with a "levels" array, or the catalogue would
// lose every level; anything else keeps the previous list.
bool ReadLevelList(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    // The remote value is a string that itself holds JSON, so it is parsed a second time, with
    // exceptions off so that broken text yields a discarded value. A list sent as a plain nested
    // object has already failed the string test. The text is stored as it came, and an empty
    // "levels" array passes.
    const Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    const auto it = parsed.find("levels");
    if (it == parsed.end() || !it->is_array()) return false;
    out = text;
    return true;
}

// The last return covers the string alternative without testing for it, so a new type in Member
// needs its own line here and its own branch in the visitor below.
const char* Expected(const Member& member) {
    if (std::holds_alternative<int32_t TolvekGameConfig::*>(member)) return "a 32-bit integer";
    if (std::holds_alternative<float TolvekGameConfig::*>(member)) return "a number";
    return "a JSON text with a \"levels\" array";
}

}  // namespace

const std::vector<std::string_view>& GameConfigKeys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> out;
        for (const auto& f : Fields()) out.push_back(f.key);
        return out;
    }();
    return keys;
}

OverridesResult ApplyGameConfigOverrides(TolvekGameConfig& config, std::string_view jsonText,
                                         std::string_view origin) {
    OverridesResult result;
    const Json doc = Json::parse(jsonText.begin(), jsonText.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Engine::Log::Error(fmt::format(
            "Remote configuration from {} is not a JSON object; it is ignored", origin));
        return result;
    }
    result.accepted = true;
    for (const auto& field : Fields()) {
        const auto it = doc.find(std::string(field.key));
        // An absent key counts as neither applied nor rejected, but an explicit null is found,
        // fails its reader and counts as rejected. {"show_inter_after_level": 2, "levels": null,
        // "other": 1} gives applied 1 and rejected 1.
        if (it == doc.end()) continue;
        const bool ok = std::visit(
            [&](auto member) {
                // The lambda is compiled once per member type, and if constexpr keeps just the
                // reader whose out parameter matches that type.
                auto& target = config.*member;
                using T = std::decay_t<decltype(target)>;
                if constexpr (std::is_same_v<T, int32_t>)
                    return ReadInt(*it, target);
                else if constexpr (std::is_same_v<T, float>)
                    return ReadFloat(*it, target);
                else
                    return ReadLevelList(*it, target);
            },
            field.member);
        if (ok) {
            ++result.applied;
        } else {
            ++result.rejected;
            Engine::Log::Warning(fmt::format(
                "Remote configuration from {}: key \"{}\" is not {}; it keeps its value", origin,
                field.key, Expected(field.member)));
        }
    }
    return result;
}

}  // namespace Tolvek
