#pragma once

#include "services/ServicesSettings.h"

namespace Tolvek {

// The store-rating prompt offered after a victory.
class RateUs {
public:
    explicit RateUs(ProviderKind kind = ProviderKind::Vornik) : kind_(kind) {}

    // True when the prompt was shown. The mock shows a stand-in prompt only while the store
    // would allow it (SetMockPromptAllowed) and no prompt is open; a prompt once answered
    // "rate" is not offered again.
    bool ShowRateUs();

    ProviderKind Kind() const { return kind_; }

    // Off by default: like a store that keeps the prompt back.
    void SetMockPromptAllowed(bool allowed) { mockAllowed_ = allowed; }
    bool IsMockPromptShowing() const { return mockShowing_; }
    // The stand-in prompt's buttons; nothing happens when it is not open.
    void AnswerMockPrompt(bool rate);

private:
    ProviderKind kind_;
    bool mockAllowed_ = false;
    bool mockShowing_ = false;
    bool mockRated_ = false;
};

}  // namespace Tolvek
