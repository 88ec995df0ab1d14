/*
 * Forwards both consent calls to the SDK's static functions and stores no answer of its own.
 */
#include "services/gdpr/GDPRroviderVornik.h"

#include "services/sdk/Vornik.h"

namespace Tolvek {

std::optional<bool> GDPRroviderVornik::IsGdprApplicable() {
    return VornikSdk::Vornik::isGdprApplicable();
}

void GDPRroviderVornik::RevokeGdprConsent() {
    VornikSdk::Vornik::revokeGdprConsent();
}

}  // namespace Tolvek
