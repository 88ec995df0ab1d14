#pragma once

#include <optional>

#include "services/analytics/ITolvekAnalitics.h"

namespace Tolvek {

// Every event goes unchanged to the publisher SDK.
class AnaliticsProviderVornik final : public ITolvekAnalitics {
public:
    void Track(const AnalyticsEvent& event) override;
    // The catalogue's overloads stay visible next to the SDK's shorter ones below.
    using ITolvekAnalitics::trackHardIncome;
    using ITolvekAnalitics::trackHardOutcome;
    using ITolvekAnalitics::trackSoftIncome;
    using ITolvekAnalitics::trackSoftOutcome;

    // Beyond the game's catalogue: what the SDK offers besides.
    void trackSoftIncome(int amount, int total);
    // Shares its name with the form that takes a place. Both are declared in this class, so
    // neither hides the other on the concrete type, but code holding the pointer from Events()
    // sees just the form with place.
    void trackSoftOutcome(int amount, int total);
    void trackHardIncome(int amount, int total);
    void trackHardOutcome(int amount, int total);
    // Not guarded against repeats: two calls reach the SDK twice.
    void trackAplicationLoaded();
    void logFBAppEvent(std::string_view logEvent, std::optional<double> valueToSum,
                       const CustomData& parameters);
    void logFirebaseEvent(std::string_view eventName, std::string_view extraParam);
    // The third argument tells the two three-argument forms apart: a text selects this name and
    // value pair, a map selects valueToSum with parameters.
    void logFirebaseEvent(std::string_view eventName, std::string_view paramName,
                          std::string_view paramValue);
    // A plain number converts to the optional by itself, so 5 arrives as 5.0.
    void logFirebaseEvent(std::string_view eventName, std::optional<double> valueToSum,
                          const CustomData& parameters);
    void setCrashlyticsParam(std::string_view paramName, std::string_view paramValue);
};

}  // namespace Tolvek
