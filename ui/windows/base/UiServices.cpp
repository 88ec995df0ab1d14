/*
 * Looks each service up at the moment of the call and falls back when it is absent: default
 * settings, a null pointer, false, or the key itself as text.
 */
#include "ui/windows/base/UiServices.h"

#include "engine/ui/TextCase.h"
#include "services/TolvekWrapper.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/ConfigManager.h"
#include "services/config/TolvekGameConfig.h"
#include "services/localization/LocalizationManager.h"
#include "services/rating/RateUs.h"

namespace UI::UiServices {

const Tolvek::TolvekGameConfig& Config() {
    static const Tolvek::TolvekGameConfig defaults;
    if (auto manager = Tolvek::TolvekWrapper::ConfigManager())
        if (auto config = manager->GetConfig()) {
            // The manager keeps the record alive until the next one replaces it.
            static std::shared_ptr<const Tolvek::TolvekGameConfig> held;
            // The caller gets a reference, so this static share outlives the local pointer. Read
            // the record again rather than keeping the reference, since a later call may swap the
            // share.
            held = config;
            return *held;
        }
    return defaults;
}

Tolvek::ITolvekAnalitics* Analytics() {
    if (auto analytics = Tolvek::TolvekWrapper::AnalyticsManager())
        if (auto events = analytics->Events()) return events.get();
    return nullptr;
}

bool IsRewardedReady(std::string_view placement) {
    auto ads = Tolvek::TolvekWrapper::AdsManager();
    return ads && ads->IsRewardedReady(placement);
}

bool ShowRateUs() {
    auto rate = Tolvek::TolvekWrapper::RateUs();
    return rate && rate->ShowRateUs();
}

std::string Text(std::string_view key, bool upper) {
    // Without a localization manager the key is what shows: "button_play" with upper set comes out
    // as "BUTTON_PLAY".
    std::string text(key);
    if (auto loc = Tolvek::TolvekWrapper::LocalizationManager())
        text = loc->GetLocalizedString(key);
    return upper ? Engine::ToUpper(text) : text;
}

}  // namespace UI::UiServices
