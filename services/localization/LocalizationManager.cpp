/*
 * Creates the localisation controller as a component on a persistent game object and routes
 * lookups to it. That object can be gone while the manager still exists, so Provider checks the
 * Ref before giving out the raw interface pointer, and both Initialize and GetLocalizedString go
 * through Provider. Once the object is gone, lookups return keys until Initialize builds a new
 * one.
 */
#include "services/localization/LocalizationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/localization/LocalizationControllerMock.h"
#include "services/localization/LocalizationControllerVornik.h"

namespace Tolvek {

void LocalizationManager::Initialize() {
    if (Provider()) return;
    auto& world = Engine::World::Current();
    auto& object = world.CreateGameObject("TolvekConfig");
    world.DontDestroyOnLoad(object);
    if (kind_ == ProviderKind::Mock) {
        auto& mock = object.AddComponent<LocalizationControllerMock>();
        // Two pointers to the same controller are kept: the interface to call it through, and the
        // component Ref to tell whether it still lives.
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
    return providerComponent_ ? provider_ : nullptr;
}

std::string LocalizationManager::GetLocalizedString(std::string_view key, std::string_view val1,
                                                    std::string_view val2, std::string_view val3,
                                                    std::string_view val4,
                                                    std::string_view val5) const {
    // A missing text must not blank a screen: the key at least tells what belongs there.
    if (auto* provider = Provider())
        return provider->GetLocalizedString(key, val1, val2, val3, val4, val5);
    return std::string(key);
}

}  // namespace Tolvek
