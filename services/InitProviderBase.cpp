/*
 * Builds whichever service managers are still null, then initialises five of them in an order that
 * depends on the provider kind. The initializers for both kinds call this just before they raise
 * OnInited, so observers find the managers in place.
 */
#include "services/InitProviderBase.h"

#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/ConfigManager.h"
#include "services/connectivity/InternetAccessibility.h"
#include "services/gdpr/GDPRManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/rating/RateUs.h"

namespace Tolvek {

void InitProviderBase::CreateManagers() {
    if (!gdpr_) gdpr_ = std::make_shared<Tolvek::GDPRManager>(kind_);
    // Only the ads look at adsKind_: with kind_ Vornik and adsKind_ Mock, this manager gets Mock
    // while the others get Vornik.
    if (!ads_) ads_ = std::make_shared<Tolvek::AdsManager>(adsKind_.value_or(kind_));
    if (!analytics_) analytics_ = std::make_shared<Tolvek::AnalyticsManager>(kind_);
    if (!config_) config_ = std::make_shared<Tolvek::ConfigManager>(kind_);
    if (!localization_) localization_ = std::make_shared<Tolvek::LocalizationManager>(kind_);
    if (!rateUs_) rateUs_ = std::make_shared<Tolvek::RateUs>(kind_);
    if (!internet_) internet_ = std::make_shared<Tolvek::InternetAccessibility>(kind_);

    gdpr_->Initialize();
    // The stand-alone start has analytics ready before the fake ads report in.
    if (kind_ == ProviderKind::Mock) {
        analytics_->Initialize();
        ads_->Initialize();
    } else {
        ads_->Initialize();
        analytics_->Initialize();
    }
    config_->Initialize();
    localization_->Initialize();
}

}  // namespace Tolvek
