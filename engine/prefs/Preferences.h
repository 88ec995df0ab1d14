#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
// What the player must be told about (damage set aside, another copy owning the store) is kept
// as one line in StartNotice() for the first screen.
class Preferences {
public:
    // Short enough for one line of the phone screen.
    static constexpr const char* kDamagedNotice = "Saved data was damaged; a copy was kept.";
    static constexpr const char* kReadOnlyNotice = "Open elsewhere too: progress here won't save.";
    // The same lines' localisation keys.
    static constexpr const char* kDamagedNoticeKey = "notice_data_damaged";
    static constexpr const char* kReadOnlyNoticeKey = "notice_read_only";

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
    // The keys that start with prefix, in order.
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
    // What key holds; None when absent.
    Type TypeOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the values when they changed since the last load or save; true when the storage
    // holds them afterwards.
    bool Save();

    // The text Save() would write.
    std::string Serialize() const;

    // True while another running copy owns the store: Save() then writes nothing.
    bool IsReadOnly() const;
    // Marks that damaged data was set aside (by the store or by a reader of one value); the
    // notice then tells the player so.
    void NoteDamage();
    bool WasDamaged() const { return damaged_; }
    // One line for the first screen after start; empty when there is nothing to tell.
    std::string StartNotice() const;
    // Its localisation key; empty with it.
    std::string StartNoticeKey() const;

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    void Set(std::string_view key, Value value);

    std::unique_ptr<PreferencesStorage> storage_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool damaged_ = false;
    bool toldReadOnly_ = false;
};

}  // namespace Engine
