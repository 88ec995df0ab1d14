/*
 * Only writes a log line, so no consent state changes.
 */
#include "services/gdpr/DGPRProviderMock.h"

#include "engine/util/Log.h"

namespace Tolvek {

void DGPRProviderMock::RevokeGdprConsent() {
    Engine::Log::Debug("Consent withdrawn (mock)");
}

}  // namespace Tolvek
