/*
 * Looks a text up in the provider first, then in the English table, and last falls back to the key
 * itself. Initialize attaches the provider to a game object that survives scene loads; before
 * that, or once the component is gone, lookups still work through the fallback.
 */
#include "services/localization/LocalizationManager.h"

#include <initializer_list>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/util/Log.h"
#include "services/localization/LocalizationControllerMock.h"
#include "services/localization/LocalizationControllerVornik.h"
#include "services/localization/PseudoLocale.h"

namespace Tolvek {
namespace {

// "{0}".."{4}" of the English text take the values given; placeholders without one stay.
std::string Substitute(std::string text, std::initializer_list<std::string_view> values) {
    int index = 0;
    for (std::string_view value : values) {
        // Doubled braces are literal in fmt, so index 0 gives "{0}". The index advances before the
        // empty test, so an unused value does not shift the later ones.
        std::string mark = fmt::format("{{{}}}", index++);
        if (value.empty()) continue;
        // The search resumes behind the inserted value; otherwise a value containing its own mark
        // would be replaced forever.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace

void LocalizationManager::Initialize() {
    // Also false after the component was destroyed, in which case a new object is built.
    if (Provider()) return;
    auto& world = Engine::World::Current();
    auto& object = world.CreateGameObject("TolvekConfig");
    world.DontDestroyOnLoad(object);
    if (kind_ == ProviderKind::Mock) {
        auto& mock = object.AddComponent<LocalizationControllerMock>();
        provider_ = &mock;
        providerComponent_.Reset(&mock);
    } else {
        auto& vornik = object.AddComponent<LocalizationControllerVornik>();
        provider_ = &vornik;
        providerComponent_.Reset(&vornik);
    }
    provider_->Init();
}

ILocalizationController* LocalizationManager::Provider() const {
    // provider_ is a plain pointer that cannot tell when its component dies, so the Ref is asked
    // first.
    return providerComponent_ ? provider_ : nullptr;
}

std::string LocalizationManager::GetLocalizedString(std::string_view key, std::string_view val1,
                                                    std::string_view val2, std::string_view val3,
                                                    std::string_view val4,
                                                    std::string_view val5) const {
    std::string text;
    if (auto* provider = Provider())
        text = provider->GetLocalizedString(key, val1, val2, val3, val4, val5);
    // A missing text must not blank a screen: English, else the key tells what belongs there.
    if (text.empty() || text == key) {
        if (!english_) english_ = LocalizationTable::Load(LocalizationTable::EnglishPath());
        std::optional<std::string> fallback = english_->Find(key);
        // insert reports true only for a key not seen before, which limits the log to one line per
        // key.
        bool first = reported_.insert(std::string(key)).second;
        if (fallback) {
            if (first)
                Engine::Log::Debug(fmt::format("Localisation: \"{}\" shown in English", key));
            text = Substitute(*fallback, {val1, val2, val3, val4, val5});
        } else {
            if (first) Engine::Log::Warning(fmt::format("Localisation: no text for \"{}\"", key));
            text = std::string(key);
        }
    }
    // Applied last, so it covers provider texts, English fallbacks and bare keys alike.
    return pseudoLocale_ ? PseudoLocale::Apply(text) : text;
}

}  // namespace Tolvek
