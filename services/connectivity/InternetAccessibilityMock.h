#pragma once

#include "services/connectivity/IInternetAccessibility.h"

namespace Tolvek {

// Connectivity without the SDK. Its own probe (a GET of URL, 3 s time-out, any answer counts
// as online) is still to come; until then a check reports what the SDK stand-in found.
class InternetAccessibilityMock final : public IInternetAccessibility {
public:
    static constexpr const char* URL = "https://clients3.google.com/generate_204";

    bool IsInternetStatusChecked() const override { return isInternetStatusChecked_; }
    NetworkReachability InternetReachability() const override { return internetReachability_; }
    Engine::Task<> CheckInternetConnection() override;

private:
    bool isInternetStatusChecked_ = false;
    NetworkReachability internetReachability_ = NetworkReachability::NotReachable;
};

}  // namespace Tolvek
