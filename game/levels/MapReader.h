#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "game/levels/LevelMapLoader.h"

namespace Game::Levels {

// Reads the fields of one JSON object, records a MapError (with the field's JSON pointer) for
// every wrong value and remembers which keys were read, so Finish can name unknown ones
// (a misspelt key would otherwise silently fall back to its default). A null value counts as
// absent.
class ObjectReader {
public:
    static constexpr float kInf = std::numeric_limits<float>::infinity();

    ObjectReader(const nlohmann::json& value, std::string path, std::vector<MapError>& errors);

    bool IsObject() const { return object_ != nullptr; }
    const std::string& Path() const { return path_; }
    std::string PathOf(std::string_view key) const { return path_ + "/" + std::string(key); }
    void Error(std::string_view key, std::string message) const;

    // The value, or nullptr when absent; marks the key as known.
    const nlohmann::json* Field(std::string_view key);
    bool Has(std::string_view key);

    float Float(std::string_view key, float fallback, float min = -kInf, float max = kInf);
    float RequiredFloat(std::string_view key, float min = -kInf, float max = kInf);
    int Int(std::string_view key, int fallback, int min, int max);
    int RequiredInt(std::string_view key, int min, int max);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key, std::string fallback = {});
    std::string RequiredString(std::string_view key);
    glm::vec2 Vec2(std::string_view key, glm::vec2 fallback);
    glm::vec3 Vec3(std::string_view key, glm::vec3 fallback);
    glm::vec3 RequiredVec3(std::string_view key);
    // [r, g, b] or [r, g, b, a], each from 0 to 1.
    glm::vec4 Color(std::string_view key, glm::vec4 fallback);

    template <class E>
    E Enum(std::string_view key, E fallback, std::optional<E> (*parse)(std::string_view),
           std::string_view choices) {
        const nlohmann::json* v = Field(key);
        if (!v) return fallback;
        if (v->is_string())
            if (std::optional<E> parsed = parse(v->get_ref<const std::string&>())) return *parsed;
        Error(key, "must be one of " + std::string(choices) + " (found " + v->dump() + ")");
        return fallback;
    }
    template <class E>
    E RequiredEnum(std::string_view key, std::optional<E> (*parse)(std::string_view),
                   std::string_view choices) {
        if (!Has(key)) Error(key, "is required: one of " + std::string(choices));
        return Enum(key, E{}, parse, choices);
    }

    // Calls each(element, elementPath) for every element of an array field.
    void Array(std::string_view key,
               const std::function<void(const nlohmann::json&, const std::string&)>& each);

    // Reports every key that was never asked for.
    void Finish();

private:
    std::optional<float> Number(std::string_view key, float min, float max);
    std::optional<glm::vec3> Vector3(std::string_view key);

    const nlohmann::json* object_ = nullptr;
    std::string path_;
    std::vector<MapError>* errors_;
    std::set<std::string, std::less<>> known_;
};

}  // namespace Game::Levels
