#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "services/ServicesSettings.h"
#include "services/localization/ILocalizationController.h"
#include "services/localization/LocalizationTable.h"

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

    // The text for key from the controller; where it has none (no controller, an empty text,
    // or the key handed back), the English text; failing that the key itself. Each key that
    // falls back is logged once. With the pseudo-locale on, the result is stretched by it.
    std::string GetLocalizedString(std::string_view key, std::string_view val1 = {},
                                   std::string_view val2 = {}, std::string_view val3 = {},
                                   std::string_view val4 = {}, std::string_view val5 = {}) const;
    // The same, without substitutions: what every caller in the game needs.
    std::string GetText(std::string_view key) const { return GetLocalizedString(key); }

    // Replaces the English table (read from LocalizationTable::EnglishPath() on first need).
    void SetEnglish(LocalizationTable table) { english_ = std::move(table); }
    // Layout checks: every text comes out 40 % longer (PseudoLocale).
    void SetPseudoLocale(bool on) { pseudoLocale_ = on; }
    bool IsPseudoLocale() const { return pseudoLocale_; }

    ProviderKind Kind() const { return kind_; }
    // Null before Initialize or once the controller's object is gone.
    ILocalizationController* Provider() const;

private:
    ProviderKind kind_;
    Engine::Ref<Engine::Component> providerComponent_;
    ILocalizationController* provider_ = nullptr;
    mutable std::optional<LocalizationTable> english_;
    mutable std::set<std::string, std::less<>> reported_;
    bool pseudoLocale_ = false;
};

}  // namespace Tolvek
