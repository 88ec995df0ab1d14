#pragma once

#include "engine/core/Component.h"
#include "services/localization/ILocalizationController.h"

namespace Tolvek {

// The texts of the publisher SDK's table, in the device language.
class LocalizationControllerVornik final : public Engine::Component,
                                           public ILocalizationController {
public:
    void Init() override {}
    std::string GetLocalizedString(std::string_view key, std::string_view val1,
                                   std::string_view val2, std::string_view val3,
                                   std::string_view val4, std::string_view val5) override;
};

}  // namespace Tolvek
