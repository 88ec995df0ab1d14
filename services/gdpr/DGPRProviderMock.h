#pragma once

#include "services/gdpr/IGDPR.h"

namespace Tolvek {

// Without the SDK the rules always apply, so the withdraw button can be tried; withdrawing
// does nothing.
class DGPRProviderMock final : public IGDPR {
public:
    void Init() override {}
    std::optional<bool> IsGdprApplicable() override { return true; }
    void RevokeGdprConsent() override;
};

}  // namespace Tolvek
