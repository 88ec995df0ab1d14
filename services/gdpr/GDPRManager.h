#pragma once

#include <memory>
#include <optional>

#include "services/ServicesSettings.h"
#include "services/gdpr/IGDPR.h"

namespace Tolvek {

// The consent service behind TolvekWrapper.
class GDPRManager {
public:
    // kind picks the provider Init builds.
    explicit GDPRManager(ProviderKind kind = ProviderKind::Vornik) : kind_(kind) {}

    // Both build the provider once; later calls do nothing.
    void Initialize() { Init(); }
    void Init();

    // Empty before Init, or when the provider does not know.
    std::optional<bool> IsGdprApplicable() const;
    void RevokeGdprConsent() const;

    ProviderKind Kind() const { return kind_; }
    IGDPR* Provider() const { return provider_.get(); }

private:
    ProviderKind kind_;
    std::unique_ptr<IGDPR> provider_;
};

}  // namespace Tolvek
