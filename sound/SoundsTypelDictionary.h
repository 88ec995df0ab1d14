#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "sound/AudioClips.h"

namespace TolvekSound {

// Key -> Audio, kept as two parallel arrays in insertion order (the stored form) with an
// index for lookups. A key may hold no value (nullptr).
class SoundsTypelDictionary {
public:
    using Value = std::shared_ptr<Modul::Audio>;

    // The value, or nullptr when the key is absent or holds none.
    const Modul::Audio* Get(std::string_view key) const;
    bool ContainsKey(std::string_view key) const;
    // Inserts at the end, or replaces the value of a key already there.
    void Set(const std::string& key, Value value);
    void Clear();
    std::size_t Count() const { return keys_.size(); }

    const std::vector<std::string>& Keys() const { return keys_; }
    const std::vector<Value>& Values() const { return values_; }
    const Value* Find(std::string_view key) const;

private:
    std::vector<std::string> keys_;
    std::vector<Value> values_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace TolvekSound
