/*
 * Declares a controller that is an engine component, so it can be attached to a game object, and
 * also the interface LocalizationManager calls.
 */
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "services/config/TolvekGameConfig.h"
#include "services/localization/ILocalizationController.h"

namespace Tolvek {

// Without the SDK every text is its key.
class LocalizationControllerMock final : public Engine::Component, public ILocalizationController {
public:
    void Init() override;
    std::string GetLocalizedString(std::string_view key, std::string_view val1,
                                   std::string_view val2, std::string_view val3,
                                   std::string_view val4, std::string_view val5) override;

private:
    // Null until Init, then this controller's own record with the built-in defaults.
    std::shared_ptr<TolvekGameConfig> tolvekGameConfig_;
};

}  // namespace Tolvek
