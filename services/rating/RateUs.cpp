/*
 * Asks for the store-rating prompt: every kind but the mock goes straight to the SDK, while the
 * mock keeps its own state, opened by ShowRateUs and closed by AnswerMockPrompt.
 */
#include "services/rating/RateUs.h"

#include "engine/util/Log.h"
#include "services/sdk/Vornik.h"

namespace Tolvek {

bool RateUs::ShowRateUs() {
    if (kind_ != ProviderKind::Mock) return VornikSdk::Vornik::showRateAppPopup();
    if (!mockAllowed_ || mockShowing_ || mockRated_) {
        Engine::Log::Debug("Rate-us prompt skipped (mock)");
        return false;
    }
    mockShowing_ = true;
    return true;
}

void RateUs::AnswerMockPrompt(bool rate) {
    if (!mockShowing_) return;
    mockShowing_ = false;
    if (rate) mockRated_ = true;
}

}  // namespace Tolvek
