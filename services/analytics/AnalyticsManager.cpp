/*
 * Turns the stored ProviderKind into one concrete provider, which Events() then exposes through
 * the ITolvekAnalitics interface.
 */
#include "services/analytics/AnalyticsManager.h"

#include "services/analytics/AnaliticsProviderMock.h"
#include "services/analytics/AnaliticsProviderVornik.h"

namespace Tolvek {

void AnalyticsManager::Initialize() {
    // A repeated call keeps the existing object, so pointers already taken from Events() still
    // refer to the current provider.
    if (events_) return;
    if (kind_ == ProviderKind::Mock)
        events_ = std::make_shared<AnaliticsProviderMock>();
    else
        events_ = std::make_shared<AnaliticsProviderVornik>();
}

}  // namespace Tolvek
