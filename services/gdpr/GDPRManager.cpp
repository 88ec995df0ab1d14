/*
 * Builds one consent provider on the first Init and forwards to it; before that, the query answers
 * empty and a withdrawal is dropped silently.
 */
#include "services/gdpr/GDPRManager.h"

#include "services/gdpr/DGPRProviderMock.h"
#include "services/gdpr/GDPRroviderVornik.h"

namespace Tolvek {

void GDPRManager::Init() {
    if (provider_) return;
    // Each kind other than Mock gets the SDK's provider.
    if (kind_ == ProviderKind::Mock)
        provider_ = std::make_unique<DGPRProviderMock>();
    else
        provider_ = std::make_unique<GDPRroviderVornik>();
    provider_->Init();
}

std::optional<bool> GDPRManager::IsGdprApplicable() const {
    return provider_ ? provider_->IsGdprApplicable() : std::nullopt;
}

void GDPRManager::RevokeGdprConsent() const {
    if (provider_) provider_->RevokeGdprConsent();
}

}  // namespace Tolvek
