#pragma once

#include <chrono>
#include <string>

#include "services/connectivity/IInternetAccessibility.h"

namespace Tolvek {

// Connectivity without the SDK: its own probe, a GET of the configured address with a time-out
// (Poll()ed once a frame, never blocking one). Any answer counts as online, whatever its
// status; an error or the time-out as offline.
class InternetAccessibilityMock final : public IInternetAccessibility {
public:
    static constexpr const char* URL = "https://clients3.google.com/generate_204";
    static constexpr std::chrono::milliseconds kTimeout{3000};

    // An empty url asks no one and finds offline at once.
    explicit InternetAccessibilityMock(std::string url = DefaultUrl(),
                                       std::chrono::milliseconds timeout = kTimeout);

    // The address a provider made without one asks. Empty until a front end that may use the
    // network sets it (usually to URL), so headless tests and tools never leave the machine.
    static const std::string& DefaultUrl() { return defaultUrl_; }
    static void SetDefaultUrl(std::string url) { defaultUrl_ = std::move(url); }

    bool IsInternetStatusChecked() const override { return isInternetStatusChecked_; }
    NetworkReachability InternetReachability() const override { return internetReachability_; }
    // Outside a frame loop (no current world) it finds offline at once.
    Engine::Task<> CheckInternetConnection() override;

private:
    static inline std::string defaultUrl_;
    std::string url_;
    std::chrono::milliseconds timeout_;
    bool isInternetStatusChecked_ = false;
    NetworkReachability internetReachability_ = NetworkReachability::NotReachable;
};

}  // namespace Tolvek
