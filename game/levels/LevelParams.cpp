/*
 * Turns the text of a level list into a wrapper that keeps the entries in file order. Both public
 * parsers take the same path: Parse makes the JSON document, Entries picks out its array, and IdOf
 * reads the id of an entry through FindKey. A failure in one of the first two steps ends the call
 * and leaves its reason in problem, which may be null.
 */
#include "game/levels/LevelParams.h"

#include <cctype>

#include <nlohmann/json.hpp>

namespace Game::Levels {
namespace {

using nlohmann::json;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative char values, which non-ASCII
    // bytes can be.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Returns the first match in the object's iteration order. A null value does not stop the search,
// so {"ID": null, "id": "a"} still finds "a". The pointer leads into the given object and is good
// only while that object lives.
const json* FindKey(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualsIgnoringCase(it.key(), key) && !it->is_null()) return &*it;
    return nullptr;
}

// The entries of the "levels" array, or nullptr with problem set.
const json* Entries(const json& document, std::string* problem) {
    const json* levels = FindKey(document, "levels");
    if (!levels || !levels->is_array()) {
        if (problem) *problem = "it has no \"levels\" array";
        return nullptr;
    }
    if (levels->empty()) {
        if (problem) *problem = "its \"levels\" array is empty";
        return nullptr;
    }
    return levels;
}

std::string IdOf(const json& entry) {
    const json* id = FindKey(entry, "id");
    return id && id->is_string() ? id->get<std::string>() : std::string();
}

std::optional<json> Parse(std::string_view text, std::string* problem) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) {
        if (problem) *problem = "it is not valid JSON";
        return std::nullopt;
    }
    return document;
}

}  // namespace

std::optional<LevelsWrapper> ParseLevelsWrapper(std::string_view text, std::string* problem) {
    std::optional<json> document = Parse(text, problem);
    if (!document) return std::nullopt;
    const json* entries = Entries(*document, problem);
    if (!entries) return std::nullopt;
    LevelsWrapper wrapper;
    for (const json& entry : *entries) {
        // A real JSON boolean is needed: 1 or a quoted "true" counts as false.
        const json* tutor = FindKey(entry, "isTutor");
        wrapper.levels.emplace_back(IdOf(entry),
                                    tutor && tutor->is_boolean() && tutor->get<bool>());
    }
    return wrapper;
}

std::optional<DailyLevelsWrapper> ParseDailyLevelsWrapper(std::string_view text,
                                                          std::string* problem) {
    std::optional<json> document = Parse(text, problem);
    if (!document) return std::nullopt;
    const json* entries = Entries(*document, problem);
    if (!entries) return std::nullopt;
    DailyLevelsWrapper wrapper;
    for (const json& entry : *entries) wrapper.levels.emplace_back(IdOf(entry));
    return wrapper;
}

}  // namespace Game::Levels
