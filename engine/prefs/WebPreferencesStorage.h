#pragma once

#ifdef __EMSCRIPTEN__

#include <string>

#include "engine/prefs/PreferencesStorage.h"

namespace Engine {

// Web storage: the text under one key of the browser's local storage, written synchronously.
// Where local storage is missing or refused (Node, some private modes) an in-memory map of the
// page stands in, so the game runs on without persistence. Tabs share local storage, so one tab
// owns each key (a claim under "<key>.owner" that it refreshes every second and drops when the
// page goes away); any other tab reads but never writes it.
class WebPreferencesStorage final : public PreferencesStorage {
public:
    static constexpr const char* kDefaultKey = "marchlines.prefs";

    explicit WebPreferencesStorage(std::string key = kDefaultKey);

    std::optional<std::string> Read() override;
    bool Write(std::string_view text) override;
    // Copies the text to "<key>.damaged-<UTC time>" and removes the key.
    std::string SetAside() override;
    std::string Describe() const override;
    bool OwnsStore() override;

    // True when the browser's local storage is used rather than the in-memory stand-in.
    static bool IsPersistent();

private:
    std::string key_;
};

}  // namespace Engine

#endif
