/*
 * Finds keys through a hash map of positions into the parallel arrays keys_ and values_. Entries
 * are appended, replaced in place or cleared together, so a stored position stays right until
 * Clear.
 */
#include "sound/SoundsTypelDictionary.h"

namespace TolvekSound {

// Points at the slot itself, so a key holding nullptr still counts as present. A later Set of a
// new key may move the slots and leave the pointer dangling.
const SoundsTypelDictionary::Value* SoundsTypelDictionary::Find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &values_[it->second];
}

const Modul::Audio* SoundsTypelDictionary::Get(std::string_view key) const {
    const Value* value = Find(key);
    return value ? value->get() : nullptr;
}

bool SoundsTypelDictionary::ContainsKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void SoundsTypelDictionary::Set(const std::string& key, Value value) {
    // The current size is the position a new key will take: with two entries stored, the third
    // gets 2.
    auto [it, inserted] = index_.emplace(key, keys_.size());
    if (inserted) {
        keys_.push_back(key);
        values_.push_back(std::move(value));
    } else {
        values_[it->second] = std::move(value);
    }
}

void SoundsTypelDictionary::Clear() {
    keys_.clear();
    values_.clear();
    index_.clear();
}

}  // namespace TolvekSound
