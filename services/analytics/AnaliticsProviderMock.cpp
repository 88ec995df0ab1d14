/*
 * Turns each analytics call into a name plus text arguments, logs it at debug level and appends it
 * to one in-memory list, with Track and the extra trackLevelStarted both ending in Record.
 */
#include "services/analytics/AnaliticsProviderMock.h"

#include <variant>

#include <fmt/format.h>

#include "engine/util/Log.h"

namespace Tolvek {
namespace {

std::string ToText(const std::string& text) {
    return text;
}
std::string ToText(int number) {
    return std::to_string(number);
}
// The map is ordered by key, so b=2 added before a=1 still gives "a=1,b=2".
std::string ToText(const ITolvekAnalitics::CustomData& data) {
    std::string out;
    for (const auto& [key, value] : data)
        out += fmt::format("{}{}={}", out.empty() ? "" : ",", key, value);
    return out;
}

}  // namespace

std::string AnaliticsProviderMock::TrackedEvent::Text() const {
    std::string joined;
    for (const auto& arg : args) joined += (joined.empty() ? "" : ", ") + arg;
    return fmt::format("{}({})", name, joined);
}

bool AnaliticsProviderMock::TrackedEvent::operator==(const TrackedEvent& other) const {
    return name == other.name && args == other.args;
}

void AnaliticsProviderMock::Record(TrackedEvent event) {
    // Logged before the move below, which may leave event empty.
    Engine::Log::Debug(fmt::format("analytics (mock): {}", event.Text()));
    tracked_.push_back(std::move(event));
}

void AnaliticsProviderMock::Track(const AnalyticsEvent& event) {
    TrackedEvent tracked{TrackName(event.kind), {}};
    for (const AnalyticsEvent::Arg& arg : event.args)
        tracked.args.push_back(std::visit([](const auto& value) { return ToText(value); }, arg));
    Record(std::move(tracked));
}

// Goes round Track and builds no AnalyticsEvent: trackLevelStarted(3) is kept with the single
// argument "3".
void AnaliticsProviderMock::trackLevelStarted(int level) {
    Record({"trackLevelStarted", {ToText(level)}});
}

}  // namespace Tolvek
