#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/sdk/VornikLanguage.h"

namespace Engine {
class Preferences;
}

namespace VornikSdk {

// The SDK's start-up record.
struct VornikConfig {
    std::string appKey;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    // Product configuration: filled from the start-up settings, never written in code.
    std::string tenjinApiKey;
    bool inAppPurchaseServerCheck = false;
    bool attributionConfigUpdate = false;
    std::function<void()> remoteConfigUpdated;
    VornikLanguage overrideSystemLanguage = VornikLanguage::English;
    int32_t overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool customNotificationRequest = false;

    // Where this stand-in finds its remote configuration: a file path, or an http:// address
    // (desktop only). Empty means no remote source: the last good copy, else the defaults.
    std::string remoteConfigSource;
    int remoteConfigTimeoutMs = 3000;
    // Keeps the last good remote document between runs; none means no memory across runs.
    Engine::Preferences* storage = nullptr;
};

}  // namespace VornikSdk
