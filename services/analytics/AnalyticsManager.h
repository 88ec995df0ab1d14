#pragma once

#include <memory>

#include "services/ServicesSettings.h"
#include "services/analytics/ITolvekAnalitics.h"

namespace Tolvek {

// The analytics service behind TolvekWrapper; the game sends its events through Events().
class AnalyticsManager {
public:
    // kind picks the provider Initialize builds.
    explicit AnalyticsManager(ProviderKind kind = ProviderKind::Vornik) : kind_(kind) {}

    // Builds the provider; nothing when it exists already.
    void Initialize();
    // Null before Initialize. Callers may keep it: the provider has no scene to outlive.
    std::shared_ptr<ITolvekAnalitics> Events() const { return events_; }

    ProviderKind Kind() const { return kind_; }

private:
    ProviderKind kind_;
    std::shared_ptr<ITolvekAnalitics> events_;
};

}  // namespace Tolvek
