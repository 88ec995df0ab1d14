#include "services/connectivity/InternetAccessibilityMock.h"

#include "services/sdk/Vornik.h"

namespace Tolvek {

Engine::Task<> InternetAccessibilityMock::CheckInternetConnection() {
    using Service = VornikSdk::Vornik::InternetReachabilityService;
    Service::CheckInternetConnection();
    internetReachability_ = static_cast<NetworkReachability>(Service::internetReachability());
    isInternetStatusChecked_ = Service::isInternetStatusChecked();
    return Engine::Task<>::Completed();
}

}  // namespace Tolvek
