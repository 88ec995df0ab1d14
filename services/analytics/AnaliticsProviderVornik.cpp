/*
 * Hands analytics events on to the publisher SDK, bridging an argument list typed at run time and
 * SDK overloads chosen at compile time. Track gives the event to SendToSdk, which picks the SDK
 * call by kind and tries the argument shapes listed for it, each through As and SendAs, until one
 * fits. If none does, nothing is sent and Track logs a warning. The other provider methods forward
 * straight to the SDK without building an event. Nothing is stored or queued here.
 */
#include "services/analytics/AnaliticsProviderVornik.h"

#include <string>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "engine/util/Log.h"
#include "services/sdk/Vornik.h"

namespace Tolvek {

using VornikSdk::Vornik;

namespace {

using S = std::string;
using I = int;
using C = AnalyticsEvent::CustomData;

template <class... A, class F, std::size_t... N>
bool SendAs(const AnalyticsEvent& event, F&& send, std::index_sequence<N...>) {
    // The size test must come first: it stops the fold from indexing past the end of args. The
    // match is exact, with no conversion between int and text, and it is also what keeps std::get
    // below from throwing. With no types at all the fold is true, so As<> accepts just an empty
    // list.
    if (event.args.size() != sizeof...(A) || !(std::holds_alternative<A>(event.args[N]) && ...))
        return false;
    send(std::get<A>(event.args[N])...);
    return true;
}

// Sends the event when its arguments are of the types A, in order.
template <class... A, class F>
bool As(const AnalyticsEvent& event, F&& send) {
    // send is passed on as an lvalue, not forwarded, so one lambda can serve several attempts in a
    // row.
    return SendAs<A...>(event, send, std::index_sequence_for<A...>{});
}

// Each As<...> compiles a call to the SDK overload for those types, so a shape the SDK lacks is a
// build error here. A shape missing from the list is found only at run time, as a false result.
// Shapes within a case differ in count or types and || stops at the first match, so an event is
// sent at most once.
bool SendToSdk(const AnalyticsEvent& e) {
    switch (e.kind) {
        case AnalyticsEventKind::InterstitialOffer: {
            const auto send = [](const auto&... a) { Vornik::trackInterstitialOffer(a...); };
            return As<S>(e, send);
        }
        case AnalyticsEventKind::RewardedOffer: {
            const auto send = [](const auto&... a) { Vornik::trackRewardedOffer(a...); };
            return As<S>(e, send);
        }
        case AnalyticsEventKind::LevelStarted: {
            const auto send = [](const auto&... a) { Vornik::trackLevelStarted(a...); };
            return As<S, I>(e, send) || As<S, I, I, S>(e, send) || As<S, I, I, S, I, S>(e, send);
        }
        case AnalyticsEventKind::LevelCompleted: {
            const auto send = [](const auto&... a) { Vornik::trackLevelCompleted(a...); };
            // The shortest shape already has the score, so tag and level alone are rejected here,
            // unlike for LevelStarted.
            return As<S, I, I>(e, send) || As<S, I, I, S>(e, send) || As<S, I, I, S, I, S>(e, send);
        }
        case AnalyticsEventKind::LevelFailed: {
            const auto send = [](const auto&... a) { Vornik::trackLevelFailed(a...); };
            return As<S, I, I>(e, send) || As<S, I, I, S>(e, send) || As<S, I, I, S, I, S>(e, send);
        }
        case AnalyticsEventKind::LevelExtraStarted: {
            const auto send = [](const auto&... a) { Vornik::trackLevelExtraStarted(a...); };
            return As<S>(e, send);
        }
        case AnalyticsEventKind::LevelExtraCompleted: {
            const auto send = [](const auto&... a) { Vornik::trackLevelExtraCompleted(a...); };
            return As<S, I>(e, send);
        }
        case AnalyticsEventKind::LevelExtraFailed: {
            const auto send = [](const auto&... a) { Vornik::trackLevelExtraFailed(a...); };
            return As<S, I>(e, send);
        }
        case AnalyticsEventKind::LevelStageStarted: {
            const auto send = [](const auto&... a) { Vornik::trackLevelStageStarted(a...); };
            return As<S, I>(e, send);
        }
        case AnalyticsEventKind::LevelStageCompleted: {
            const auto send = [](const auto&... a) { Vornik::trackLevelStageCompleted(a...); };
            return As<S, I, I>(e, send);
        }
        case AnalyticsEventKind::LevelStageFailed: {
            const auto send = [](const auto&... a) { Vornik::trackLevelStageFailed(a...); };
            return As<S, I, I>(e, send);
        }
        case AnalyticsEventKind::ChunkStarted: {
            const auto send = [](const auto&... a) { Vornik::trackChunkStarted(a...); };
            return As<S, I>(e, send) || As<S, I, C>(e, send);
        }
        case AnalyticsEventKind::ChunkCompleted: {
            const auto send = [](const auto&... a) { Vornik::trackChunkCompleted(a...); };
            // An empty CustomData map is still one argument: it goes to the C overload, not to the
            // one without arguments.
            return As<>(e, send) || As<C>(e, send);
        }
        case AnalyticsEventKind::ChunkFailed: {
            const auto send = [](const auto&... a) { Vornik::trackChunkFailed(a...); };
            return As<>(e, send) || As<C>(e, send);
        }
        case AnalyticsEventKind::TutorialStep: {
            const auto send = [](const auto&... a) { Vornik::trackTutorialStep(a...); };
            return As<S, S>(e, send);
        }
        case AnalyticsEventKind::Event: {
            const auto send = [](const auto&... a) { Vornik::trackEvent(a...); };
            // Where counts are equal the types decide: with four arguments, "a", 1, 2, "x" fits S,
            // I, I, S, while "a", 1, "x", "y" fits S, I, S, S. The same holds for the pairs with
            // two, three and five arguments.
            return As<S>(e, send) || As<S, I>(e, send) || As<S, I, I>(e, send) ||
                   As<S, I, I, S>(e, send) || As<S, I, I, I, S>(e, send) || As<S, S>(e, send) ||
                   As<S, S, S>(e, send) || As<S, I, S, S>(e, send) || As<S, I, I, S, S>(e, send);
        }
        case AnalyticsEventKind::TagEvent: {
            const auto send = [](const auto&... a) { Vornik::trackTagEvent(a...); };
            return As<S, S, I, I, S, S>(e, send);
        }
        case AnalyticsEventKind::Item: {
            const auto send = [](const auto&... a) { Vornik::trackItem(a...); };
            return As<S>(e, send);
        }
        case AnalyticsEventKind::Screen: {
            const auto send = [](const auto&... a) { Vornik::trackScreen(a...); };
            return As<S>(e, send);
        }
        case AnalyticsEventKind::Click: {
            const auto send = [](const auto&... a) { Vornik::trackClick(a...); };
            return As<S, S>(e, send);
        }
        case AnalyticsEventKind::SoftIncome: {
            const auto send = [](const auto&... a) { Vornik::trackSoftIncome(a...); };
            // Amount, total and place are all required in the four currency events; the calls
            // without a place have their own methods below.
            return As<I, I, S>(e, send);
        }
        case AnalyticsEventKind::SoftOutcome: {
            const auto send = [](const auto&... a) { Vornik::trackSoftOutcome(a...); };
            return As<I, I, S>(e, send);
        }
        case AnalyticsEventKind::HardIncome: {
            const auto send = [](const auto&... a) { Vornik::trackHardIncome(a...); };
            return As<I, I, S>(e, send);
        }
        case AnalyticsEventKind::HardOutcome: {
            const auto send = [](const auto&... a) { Vornik::trackHardOutcome(a...); };
            return As<I, I, S>(e, send);
        }
        case AnalyticsEventKind::EventWithoutInit: {
            const auto send = [](const auto&... a) { Vornik::trackEventWithoutInit(a...); };
            // The same shape as Click and TutorialStep; the kind alone decides which SDK call gets
            // the two strings.
            return As<S, S>(e, send);
        }
    }
    // Reached only for a kind value outside the enum, since each case returns by itself. The
    // switch has no default, which lets compilers warn about an enumerator left out.
    return false;
}

}  // namespace

void AnaliticsProviderVornik::Track(const AnalyticsEvent& event) {
    // The warning names the call but not its arguments, and the event is not tried again.
    if (!SendToSdk(event))
        Engine::Log::Warning(fmt::format("analytics: {} with arguments the SDK has no call for",
                                         TrackName(event.kind)));
}

// With no place there is no matching shape in SendToSdk, so this and the three methods after it
// call the SDK directly and never reach Track.
void AnaliticsProviderVornik::trackSoftIncome(int amount, int total) {
    Vornik::trackSoftIncome(amount, total);
}

void AnaliticsProviderVornik::trackSoftOutcome(int amount, int total) {
    Vornik::trackSoftOutcome(amount, total);
}

void AnaliticsProviderVornik::trackHardIncome(int amount, int total) {
    Vornik::trackHardIncome(amount, total);
}

void AnaliticsProviderVornik::trackHardOutcome(int amount, int total) {
    Vornik::trackHardOutcome(amount, total);
}

void AnaliticsProviderVornik::trackAplicationLoaded() {
    Vornik::trackAplicationLoaded();
}

void AnaliticsProviderVornik::logFBAppEvent(std::string_view logEvent,
                                            std::optional<double> valueToSum,
                                            const CustomData& parameters) {
    Vornik::logFirebaseEvent(logEvent, valueToSum, parameters);
}

// The overloads of this name are told apart by the compiler, so no argument check or warning
// applies to them.
void AnaliticsProviderVornik::logFirebaseEvent(std::string_view eventName,
                                               std::string_view extraParam) {
    Vornik::logFirebaseEvent(eventName, extraParam);
}

void AnaliticsProviderVornik::logFirebaseEvent(std::string_view eventName,
                                               std::string_view paramName,
                                               std::string_view paramValue) {
    Vornik::logFirebaseEvent(eventName, paramName, paramValue);
}

void AnaliticsProviderVornik::logFirebaseEvent(std::string_view eventName,
                                               std::optional<double> valueToSum,
                                               const CustomData& parameters) {
    Vornik::logFirebaseEvent(eventName, valueToSum, parameters);
}

void AnaliticsProviderVornik::setCrashlyticsParam(std::string_view paramName,
                                                  std::string_view paramValue) {
    Vornik::setCrashlyticsParam(paramName, paramValue);
}

}  // namespace Tolvek
