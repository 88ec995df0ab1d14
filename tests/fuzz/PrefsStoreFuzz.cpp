// The stored preferences: any text is read or set aside, and what is read writes back to a
// text that reads the same.
#include <cstdlib>
#include <memory>

#include "engine/prefs/Preferences.h"
#include "engine/prefs/PreferencesStorage.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto storage = std::make_unique<Engine::MemoryPreferencesStorage>(FuzzText(data, size));
    Engine::Preferences prefs(std::move(storage));
    const std::string text = prefs.Serialize();
    auto again = std::make_unique<Engine::MemoryPreferencesStorage>(text);
    auto* raw = again.get();
    Engine::Preferences reread(std::move(again));
    if (raw->SetAsideText() || reread.Serialize() != text) std::abort();
    return 0;
}
