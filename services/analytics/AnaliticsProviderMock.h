#pragma once

#include <string>
#include <vector>

#include "services/analytics/ITolvekAnalitics.h"

namespace Tolvek {

// Sends nothing: each event goes to the debug log and into a list that tests read.
class AnaliticsProviderMock final : public ITolvekAnalitics {
public:
    struct TrackedEvent {
        std::string name;
        // The arguments as text, in call order; custom data as key=value pairs joined by ",".
        std::vector<std::string> args;
        // name(arg1, arg2, …)
        std::string Text() const;
        bool operator==(const TrackedEvent& other) const;
    };

    const std::vector<TrackedEvent>& Tracked() const { return tracked_; }
    void Clear() { tracked_.clear(); }

    void Track(const AnalyticsEvent& event) override;
    // The catalogue's overloads stay visible next to the extra one below.
    using ITolvekAnalitics::trackLevelStarted;
    void trackLevelStarted(int level);

private:
    void Record(TrackedEvent event);

    std::vector<TrackedEvent> tracked_;
};

}  // namespace Tolvek
