/*
 * Declares a provider without fields of its own: the getters ask the SDK anew at each call.
 */
#pragma once

#include "services/connectivity/IInternetAccessibility.h"

namespace Tolvek {

// The publisher SDK's connectivity service.
class InternetAccessibilityVornik final : public IInternetAccessibility {
public:
    bool IsInternetStatusChecked() const override;
    NetworkReachability InternetReachability() const override;
    Engine::Task<> CheckInternetConnection() override;
};

}  // namespace Tolvek
