/*
 * Keeps consent as flags: a revoke request only raises the dialog flag, and AnswerDialog decides
 * whether consent goes.
 */
#include "services/gdpr/DGPRProviderMock.h"

#include "engine/util/Log.h"

namespace Tolvek {

std::optional<bool> DGPRProviderMock::IsGdprApplicable() {
    if (!applicable_) return std::nullopt;
    return *applicable_ && given_;
}

void DGPRProviderMock::RevokeGdprConsent() {
    // Unknown applicability counts as no, so no dialog opens.
    if (IsGdprApplicable().value_or(false)) dialog_ = true;
}

void DGPRProviderMock::AnswerDialog(bool withdraw) {
    if (!dialog_) return;
    dialog_ = false;
    if (!withdraw) return;
    given_ = false;
    Engine::Log::Debug("Consent withdrawn (mock)");
}

}  // namespace Tolvek
