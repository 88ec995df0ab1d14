#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tolvek {
class TolvekGameConfig;
class ITolvekAnalitics;
}  // namespace Tolvek

namespace UI {

// The services the screens read, asked for at the moment of use (the remote configuration
// may arrive after the screens were built). Each answers safely before the services are up.
namespace UiServices {

// The current record, or the defaults.
const Tolvek::TolvekGameConfig& Config();
// Null before the services are up.
Tolvek::ITolvekAnalitics* Analytics();
bool IsRewardedReady(std::string_view placement);
bool ShowRateUs();
// The localised text of key, upper-cased by Unicode rules when asked.
std::string Text(std::string_view key, bool upper = false);

}  // namespace UiServices
}  // namespace UI
