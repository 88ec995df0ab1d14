#pragma once

#include "engine/tasks/Task.h"

namespace Tolvek {

// How the device reaches the internet; anything but NotReachable counts as online.
enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// A connectivity check and what the last finished one found.
class IInternetAccessibility {
public:
    virtual ~IInternetAccessibility() = default;
    virtual bool IsInternetStatusChecked() const = 0;
    // NotReachable until a check has finished.
    virtual NetworkReachability InternetReachability() const = 0;
    // Finishes when the check has.
    virtual Engine::Task<> CheckInternetConnection() = 0;
};

}  // namespace Tolvek
