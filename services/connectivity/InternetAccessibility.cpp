/*
 * Chooses the connectivity provider once, at construction, and forwards checks to it; both
 * branches set provider_, so the forwarding calls need no null test.
 */
#include "services/connectivity/InternetAccessibility.h"

#include "services/connectivity/InternetAccessibilityMock.h"
#include "services/connectivity/InternetAccessibilityVornik.h"

namespace Tolvek {

InternetAccessibility::InternetAccessibility(ProviderKind kind, const std::string& probeUrl)
    : kind_(kind) {
    // Any kind but Mock gets the SDK provider, and probeUrl is then ignored.
    if (kind == ProviderKind::Mock)
        provider_ = std::make_unique<InternetAccessibilityMock>(
            probeUrl.empty() ? InternetAccessibilityMock::DefaultUrl() : probeUrl);
    else
        provider_ = std::make_unique<InternetAccessibilityVornik>();
}

Engine::Task<> InternetAccessibility::CheckInternetConnection() {
    return provider_->CheckInternetConnection();
}

}  // namespace Tolvek
