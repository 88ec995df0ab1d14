#pragma once

#include <optional>

namespace Tolvek {

// The privacy-consent rules.
class IGDPR {
public:
    virtual ~IGDPR() = default;
    virtual void Init() = 0;
    // Empty when it is not known whether the rules apply.
    virtual std::optional<bool> IsGdprApplicable() = 0;
    virtual void RevokeGdprConsent() = 0;
};

}  // namespace Tolvek
