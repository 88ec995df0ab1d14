#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/PreferencesStorage.h"

namespace Engine {

// The player's stored settings and progress: typed values by key, kept in memory and written to
// the storage by Save(). Each value keeps its type: a key set as an int reads back only as an
// int (GetFloat on it gives the default), and setting another type replaces it.
//
// Stored form, one JSON document (strings are UTF-8; invalid bytes become U+FFFD):
//   {"version":1,"values":{"Music":{"int":1},"Volume":{"float":0.5},"LastDate":{"string":"…"}}}
// Each value is an object with exactly one member naming its type. A text that is not such a
// document (not JSON, cut short, another version, a value of the wrong type) is set aside by the
// storage, logged as an error, and the store starts empty: a damaged store never stops the game.
class Preferences {
public:
    enum class Type { None, Int, Float, String };

    // Reads the storage once, now.
    explicit Preferences(std::unique_ptr<PreferencesStorage> storage);
    Preferences(Preferences&&) noexcept;
    Preferences& operator=(Preferences&&) noexcept;
    ~Preferences();

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    // Infinities and NaN have no JSON form: they are refused with a warning.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    // What key holds; None when absent.
    Type TypeOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the values when they changed since the last load or save; true when the storage
    // holds them afterwards.
    bool Save();

    // The text Save() would write.
    std::string Serialize() const;

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    std::unique_ptr<PreferencesStorage> storage_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace Engine
