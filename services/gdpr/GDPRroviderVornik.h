#pragma once

#include "services/gdpr/IGDPR.h"

namespace Tolvek {

// Consent as the publisher SDK keeps it.
class GDPRroviderVornik final : public IGDPR {
public:
    void Init() override {}
    std::optional<bool> IsGdprApplicable() override;
    void RevokeGdprConsent() override;
};

}  // namespace Tolvek
