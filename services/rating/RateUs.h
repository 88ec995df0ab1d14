#pragma once

#include "services/ServicesSettings.h"

namespace Tolvek {

// The store-rating prompt offered after a victory.
class RateUs {
public:
    // kind: Mock never shows a prompt.
    explicit RateUs(ProviderKind kind = ProviderKind::Vornik) : kind_(kind) {}

    // True when the prompt was shown.
    bool ShowRateUs() const;

    ProviderKind Kind() const { return kind_; }

private:
    ProviderKind kind_;
};

}  // namespace Tolvek
