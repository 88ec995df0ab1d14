/*
 * Passes each call to the SDK's static service and keeps no state, so separate instances report
 * the same result.
 */
#include "services/connectivity/InternetAccessibilityVornik.h"

#include "services/sdk/Vornik.h"

namespace Tolvek {

using Service = VornikSdk::Vornik::InternetReachabilityService;

bool InternetAccessibilityVornik::IsInternetStatusChecked() const {
    return Service::isInternetStatusChecked();
}

// The cast goes by number, so the SDK's values have to match those of NetworkReachability.
NetworkReachability InternetAccessibilityVornik::InternetReachability() const {
    return static_cast<NetworkReachability>(Service::internetReachability());
}

Engine::Task<> InternetAccessibilityVornik::CheckInternetConnection() {
    // The SDK's check finishes within the call.
    Service::CheckInternetConnection();
    return Engine::Task<>::Completed();
}

}  // namespace Tolvek
