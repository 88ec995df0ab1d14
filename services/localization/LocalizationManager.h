#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "services/ServicesSettings.h"
#include "services/localization/ILocalizationController.h"

namespace Engine {
class Component;
}

namespace Tolvek {

// The localisation service behind TolvekWrapper: every text on screen comes from here.
class LocalizationManager {
public:
    // kind picks the controller Initialize builds.
    explicit LocalizationManager(ProviderKind kind = ProviderKind::Vornik) : kind_(kind) {}

    // Builds the controller on a "TolvekConfig" object that survives scene loads; nothing when
    // it exists already.
    void Initialize();

    // The text for key; the key itself when no controller is alive.
    std::string GetLocalizedString(std::string_view key, std::string_view val1 = {},
                                   std::string_view val2 = {}, std::string_view val3 = {},
                                   std::string_view val4 = {}, std::string_view val5 = {}) const;
    // The same, without substitutions: what every caller in the game needs.
    std::string GetText(std::string_view key) const { return GetLocalizedString(key); }

    ProviderKind Kind() const { return kind_; }
    // Null before Initialize or once the controller's object is gone.
    ILocalizationController* Provider() const;

private:
    ProviderKind kind_;
    Engine::Ref<Engine::Component> providerComponent_;
    ILocalizationController* provider_ = nullptr;
};

}  // namespace Tolvek
