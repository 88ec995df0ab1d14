/*
 * Asks the SDK for its rating popup and passes the answer on, except for a mock provider.
 */
#include "services/rating/RateUs.h"

#include "engine/util/Log.h"
#include "services/sdk/Vornik.h"

namespace Tolvek {

bool RateUs::ShowRateUs() const {
    if (kind_ == ProviderKind::Mock) {
        Engine::Log::Debug("Rate-us prompt skipped (mock)");
        return false;
    }
    return VornikSdk::Vornik::showRateAppPopup();
}

}  // namespace Tolvek
