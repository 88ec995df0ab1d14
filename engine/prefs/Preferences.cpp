/*
 * Holds the preferences as one map of typed values between a single read and explicit saves.
 * Construction loads the whole text from the storage, and the map is filled only if every part of
 * that text is valid; otherwise the store starts empty and, when this copy owns it, the damaged
 * text is moved aside. Setters and deletions change only memory and mark it dirty, and Save turns
 * the whole map back into text for the storage. Whether this copy may write is the storage's
 * decision, asked through OwnsStore.
 */
#include "engine/prefs/Preferences.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/util/Log.h"

namespace Engine {
namespace {

// Parse accepts only this number, so raising it makes Load treat existing stores as damaged unless
// Parse also learns to read the old form.
constexpr int kFormatVersion = 1;
using Json = nlohmann::json;

// Adds one entry such as {"int":1} to out and returns nullopt, or returns what is wrong with it.
// The map type is a template parameter because Preferences::Value is private and cannot be named
// here.
template <class Values>
std::optional<std::string> ParseValue(const std::string& key, const Json& entry, Values& out) {
    if (!entry.is_object() || entry.size() != 1)
        return "value \"" + key + "\" is not an object with one typed member";
    const auto member = entry.begin();
    const std::string& type = member.key();
    const Json& value = member.value();
    if (type == "int") {
        if (!value.is_number_integer()) return "value \"" + key + "\" is not an int";
        const auto wide = value.get<std::int64_t>();
        // Checked unsigned first, because a huge number wraps when read as int64:
        // 18446744073709551615 becomes -1 and would pass the range check below.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX)
            return "int \"" + key + "\" is out of range";
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
            return "int \"" + key + "\" is out of range";
        out.emplace(key, static_cast<int>(wide));
    } else if (type == "float") {
        // Whole numbers are accepted too: {"float":1} loads as 1.0f.
        if (!value.is_number()) return "value \"" + key + "\" is not a float";
        const double wide = value.get<double>();
        // 1e39 is finite as a double but beyond the largest float, about 3.4e38, so it must be
        // refused before the cast.
        if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max())
            return "float \"" + key + "\" is out of range";
        out.emplace(key, static_cast<float>(wide));
    } else if (type == "string") {
        if (!value.is_string()) return "value \"" + key + "\" is not a string";
        out.emplace(key, value.get<std::string>());
    } else {
        return "value \"" + key + "\" has unknown type \"" + type + "\"";
    }
    return std::nullopt;
}

// The values of a stored text, or what is wrong with it.
template <class Values>
std::optional<std::string> Parse(const std::string& text, Values& out) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& e) {
        // Out-of-range numbers (1e400) come as out_of_range, not parse_error.
        return std::string("not JSON: ") + e.what();
    }
    if (!document.is_object()) return "not a JSON object";
    // The integer test comes before get, which would throw on a string, and this is outside the
    // try block. A version of 1.0 is refused as well.
    auto version = document.find("version");
    if (version == document.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != kFormatVersion)
        return "missing or unknown \"version\"";
    auto values = document.find("values");
    if (values == document.end() || !values->is_object()) return "missing \"values\" object";
    // The first bad entry rejects the whole text. out may then hold the entries before it, so the
    // caller must discard it.
    for (const auto& [key, entry] : values->items())
        if (auto error = ParseValue(key, entry, out)) return error;
    return std::nullopt;
}

}  // namespace

// storage must not be null: Load uses it at once.
Preferences::Preferences(std::unique_ptr<PreferencesStorage> storage)
    : storage_(std::move(storage)) {
    Load();
}

// A moved-from object has no storage left, so it may only be assigned to or destroyed.
Preferences::Preferences(Preferences&&) noexcept = default;
Preferences& Preferences::operator=(Preferences&&) noexcept = default;
Preferences::~Preferences() = default;

void Preferences::Load() {
    values_.clear();
    dirty_ = false;
    std::optional<std::string> text = storage_->Read();
    if (!text) return;
    // Parsed into a separate map, so a text that fails halfway leaves values_ empty.
    std::map<std::string, Value, std::less<>> parsed;
    if (auto error = Parse(*text, parsed)) {
        if (!storage_->OwnsStore()) {
            // The owner may be writing it right now; it is not ours to move.
            Log::Error("Preferences: " + storage_->Describe() + " cannot be read (" + *error +
                       "); another copy owns it, so it is left alone");
            return;
        }
        damaged_ = true;
        std::string where = storage_->SetAside();
        Log::Error("Preferences: " + storage_->Describe() + " is damaged (" + *error + "); " +
                   (where.empty() ? std::string("it could not be moved aside")
                                  : "moved aside to " + where) +
                   "; starting with empty preferences");
        // dirty_ is still false, so Save writes nothing until a value changes.
        return;
    }
    values_ = std::move(parsed);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON output would turn such a float into null, and ParseValue would then reject the whole
    // store on the next load.
    if (!std::isfinite(value)) {
        Log::Warning("Preferences: refused a non-finite float for \"" + std::string(key) + "\"");
        return;
    }
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Variants compare their type first, so replacing int 1 with float 1.0 counts as a change.
        // An equal value leaves dirty_ alone and spares a write.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// Keys are sorted, so those sharing a prefix stand together. With Date, Level1, Level2 and Music,
// the prefix Level starts at Level1 and stops at Music. An empty prefix gives every key.
std::vector<std::string> Preferences::KeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (auto it = values_.lower_bound(prefix); it != values_.end(); ++it) {
        if (it->first.compare(0, prefix.size(), prefix) != 0) break;
        keys.push_back(it->first);
    }
    return keys;
}

Preferences::Type Preferences::TypeOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return Type::None;
    constexpr Type kTypes[] = {Type::Int, Type::Float, Type::String};  // Value's order
    // index() is 0 for int, 1 for float and 2 for string; a type added to Value needs its entry in
    // kTypes.
    return kTypes[it->second.index()];
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Preferences::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// Floats are widened to double and come back unchanged: 0.1f is written as 0.10000000149011612,
// which ParseValue casts to the same float.
std::string Preferences::Serialize() const {
    // Ordered so the file reads in the documented order: version first.
    using Ordered = nlohmann::ordered_json;
    // Made an object explicitly, because an empty map would otherwise be written as null and Parse
    // would refuse it.
    Ordered values = Ordered::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            values[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value))
            values[key] = {{"float", *f}};
        else
            values[key] = {{"string", std::get<std::string>(value)}};
    }
    Ordered document = {{"version", kFormatVersion}, {"values", std::move(values)}};
    // Gives compact text on one line. The replace handler matters because the default one throws
    // on invalid UTF-8, which would make Save throw.
    return document.dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

// Asked anew each time, since a browser tab can lose its claim while it runs.
bool Preferences::IsReadOnly() const {
    return !storage_->OwnsStore();
}

void Preferences::NoteDamage() {
    damaged_ = true;
}

std::string Preferences::StartNotice() const {
    if (IsReadOnly()) return kReadOnlyNotice;
    return damaged_ ? kDamagedNotice : std::string();
}

// Must test the conditions in the same order as StartNotice, or the key and the text would name
// different notices.
std::string Preferences::StartNoticeKey() const {
    if (IsReadOnly()) return kReadOnlyNoticeKey;
    return damaged_ ? kDamagedNoticeKey : std::string();
}

// With no changes this returns true without asking the storage, even when read-only. A failed
// write leaves dirty_ set, so the next call tries again.
bool Preferences::Save() {
    if (!dirty_) return true;
    if (IsReadOnly()) {
        // Warns once per object, however often Save is called.
        if (!toldReadOnly_)
            Log::Warning("Preferences: " + storage_->Describe() +
                         " belongs to another running copy; nothing is saved");
        toldReadOnly_ = true;
        return false;
    }
    if (!storage_->Write(Serialize())) return false;
    dirty_ = false;
    return true;
}

}  // namespace Engine
