#pragma once

#include <memory>
#include <string>

#include "services/ServicesSettings.h"
#include "services/connectivity/IInternetAccessibility.h"

namespace Tolvek {

// The connectivity service behind TolvekWrapper. The state is what the last finished check
// found; nothing checks again on its own.
class InternetAccessibility {
public:
    // kind picks the provider, at once. probeUrl replaces the stand-alone provider's address
    // (tests point it at a local server); empty keeps InternetAccessibilityMock::DefaultUrl().
    explicit InternetAccessibility(ProviderKind kind = ProviderKind::Vornik,
                                   const std::string& probeUrl = {});

    // Finishes when the provider's check has.
    Engine::Task<> CheckInternetConnection();
    NetworkReachability InternetReachability() const { return provider_->InternetReachability(); }
    bool IsInternetStatusChecked() const { return provider_->IsInternetStatusChecked(); }

    ProviderKind Kind() const { return kind_; }
    IInternetAccessibility& Provider() const { return *provider_; }

private:
    ProviderKind kind_;
    std::unique_ptr<IInternetAccessibility> provider_;
};

}  // namespace Tolvek
