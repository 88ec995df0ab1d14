/*
 * Plays a table of tracking calls first into the SDK-backed provider and then into the mock, and
 * expects the same text from both. For the real provider the text is looked for in the captured
 * log; for the mock it is rebuilt from the recorded event. A second test hands a provider an event
 * that matches no SDK call and expects a warning in place of a send.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/util/Log.h"
#include "services/analytics/AnaliticsProviderMock.h"
#include "services/analytics/AnaliticsProviderVornik.h"

namespace {

using Tolvek::ITolvekAnalitics;

struct Case {
    // Takes the interface, so the overload is chosen when the lambda is compiled and the same call
    // can then run on either provider.
    std::function<void(ITolvekAnalitics&)> call;
    // What the SDK logs and what the mock records: both name the overload's arguments in order.
    std::string text;
};

// The overloads that share a name and an arity, and the ones without arguments, are where the
// provider's dispatch could pick the wrong SDK call.
const Case kCases[] = {
    {[](ITolvekAnalitics& a) { a.trackEvent("boost", 1, 2, "x"); }, "trackEvent(boost, 1, 2, x)"},
    {[](ITolvekAnalitics& a) { a.trackEvent("boost", 1, "x", "y"); }, "trackEvent(boost, 1, x, y)"},
    {[](ITolvekAnalitics& a) { a.trackEvent("boost", "x", "y"); }, "trackEvent(boost, x, y)"},
    {[](ITolvekAnalitics& a) { a.trackEvent("boost", 1, 2, 3, "x"); },
     "trackEvent(boost, 1, 2, 3, x)"},
    {[](ITolvekAnalitics& a) { a.trackLevelStarted("LevelView 2", 2, 0, "{}", 7, "p"); },
     "trackLevelStarted(LevelView 2, 2, 0, {}, 7, p)"},
    {[](ITolvekAnalitics& a) {
         a.trackChunkStarted("intro", 3, {{"a", "1"}, {"b", "2"}});
     },
     "trackChunkStarted(intro, 3, a=1,b=2)"},
    {[](ITolvekAnalitics& a) { a.trackChunkCompleted(); }, "trackChunkCompleted()"},
    {[](ITolvekAnalitics& a) { a.trackTagEvent("e", "t", 1, 2, "x", "y"); },
     "trackTagEvent(e, t, 1, 2, x, y)"},
    {[](ITolvekAnalitics& a) { a.trackHardOutcome(5, 10, "shop"); },
     "trackHardOutcome(5, 10, shop)"},
};

TEST(Analytics, EachOverloadReachesTheSdkAsItsOwnCallAndTheMockRecordsItTheSame) {
    Tolvek::AnaliticsProviderVornik provider;
    Tolvek::AnaliticsProviderMock mock;
    for (const Case& c : kCases) {
        // Made anew for each case, so a line logged by an earlier case cannot satisfy this one.
        Engine::LogCapture log;
        c.call(provider);
        EXPECT_TRUE(log.Contains("analytics: " + c.text)) << c.text;
        EXPECT_FALSE(log.Contains("no call for", Engine::LogLevel::Warning)) << c.text;
        // Without this the record would grow from case to case and the size check below would hold
        // for the first one alone.
        mock.Clear();
        c.call(mock);
        ASSERT_EQ(mock.Tracked().size(), 1u);
        EXPECT_EQ(mock.Tracked()[0].Text(), c.text);
    }
}

TEST(Analytics, AnEventNoSdkCallTakesIsDroppedWithAWarning) {
    Tolvek::AnaliticsProviderVornik provider;
    Engine::LogCapture log;
    // Built by hand and given straight to Track, since the named methods fix their own argument
    // lists; here a click carries one lone number.
    provider.Track({Tolvek::AnalyticsEventKind::Click, {1}});
    EXPECT_TRUE(log.Contains("trackClick with arguments the SDK has no call for",
                             Engine::LogLevel::Warning));
    // The open bracket matters: the warning also names trackClick, but a call that was sent is
    // logged with its arguments in brackets.
    EXPECT_FALSE(log.Contains("analytics: trackClick("));
}

}  // namespace
