/*
 * Runs one probe per check as a coroutine and stores the outcome only at the end, so the previous
 * result stays readable while a new check is under way.
 */
#include "services/connectivity/InternetAccessibilityMock.h"

#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/tasks/Waits.h"
#include "services/connectivity/ConnectivityProbe.h"

namespace Tolvek {

InternetAccessibilityMock::InternetAccessibilityMock(std::string url,
                                                     std::chrono::milliseconds timeout)
    : url_(std::move(url)), timeout_(timeout) {}

Engine::Task<> InternetAccessibilityMock::CheckInternetConnection() {
    if (url_.empty()) {
        internetReachability_ = NetworkReachability::NotReachable;
        isInternetStatusChecked_ = true;
        co_return;
    }
    // The request is released with the routine, also when it is abandoned.
    auto probe = std::make_shared<ConnectivityProbe>(url_, timeout_);
    // The constructor has already started the request; an address it could not use is settled by
    // now and skips the wait.
    if (probe->Poll() == ConnectivityProbe::Status::Pending && Engine::World::HasCurrent()) {
        // Named, not a temporary in the co_await: g++ 12 destroys such temporaries twice.
        ConnectivityProbe* polled = probe.get();
        // The raw pointer stays valid because probe lives in the coroutine frame across the wait.
        std::function<bool()> answered = [polled] {
            return polled->Poll() != ConnectivityProbe::Status::Pending;
        };
        co_await Engine::WaitUntil(Engine::World::Current(), std::move(answered));
    }
    // GetStatus does not poll, so a probe still pending for want of a world reads as offline.
    internetReachability_ = probe->GetStatus() == ConnectivityProbe::Status::Reachable
                                ? NetworkReachability::ReachableViaLocalAreaNetwork
                                : NetworkReachability::NotReachable;
    isInternetStatusChecked_ = true;
}

}  // namespace Tolvek
