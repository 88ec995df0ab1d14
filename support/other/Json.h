#pragma once

// Reading records from JSON the way every reader of the game does: a key that is absent or
// null leaves its field at the record's default, and an object-valued field is replaced as a
// whole (built fresh from its own defaults), never merged into what the field held. A record
// opts in with a from_json that reads each of its fields through ReadField:
//
//   void from_json(const nlohmann::json& j, LevelEntry& e) {
//       Tolvek::Json::Wrappers::ReadField(j, "levelId", e.levelId);
//       Tolvek::Json::Wrappers::ReadField(j, "settings", e.settings);
//   }
//
// This header brings in nlohmann/json: include it only where records are read.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tolvek::Json::Wrappers {

// Marks the records meant to be read with FromJson.
struct IJsonSerializable {};

// Reads j[key] into field when the key is present and not null. A value of the wrong type, or
// a record given something other than an object, throws; FromJson reports it.
template <class Field>
void ReadField(const nlohmann::json& j, std::string_view key, Field& field) {
    if (!j.is_object())
        throw std::invalid_argument(std::string("expected an object, found ") + j.type_name());
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    Field fresh{};
    it->get_to(fresh);
    field = std::move(fresh);
}

// A new record of type T read from text, or nullopt when the text is not JSON or a value has
// the wrong type; error (when given) says why. Callers decide how to report it.
template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    try {
        const auto document = nlohmann::json::parse(text.begin(), text.end());
        T record{};
        if (!document.is_null()) document.get_to(record);
        return record;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace Tolvek::Json::Wrappers
