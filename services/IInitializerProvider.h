/*
 * Declares the contract between the code that starts the services and the code that uses their
 * managers. A caller subscribes to OnInited, calls Init, and reads the managers once the event
 * fires.
 */
#pragma once

#include <memory>

#include "engine/reactive/Subject.h"

namespace Tolvek {

// Forward declarations are enough here, because a shared_ptr can be declared and passed with an
// incomplete type.
class AdsManager;
class AnalyticsManager;
class ConfigManager;
class LocalizationManager;
class GDPRManager;
class RateUs;
class InternetAccessibility;

// Starts the services and holds their managers; OnInited fires once everything is ready.
class IInitializerProvider {
public:
    virtual ~IInitializerProvider() = default;

    // Subscribe before Init: the implementations may raise the event inside that call, and skip it
    // if nobody observes.
    virtual Engine::Subject<Engine::Unit>& OnInited() = 0;
    virtual void Init() = 0;

    // The Tolvek:: prefix is needed because the method's name hides the class of the same name in
    // this scope.
    virtual std::shared_ptr<Tolvek::AdsManager> AdsManager() const = 0;
    virtual void SetAdsManager(std::shared_ptr<Tolvek::AdsManager> manager) = 0;
    virtual std::shared_ptr<Tolvek::AnalyticsManager> AnalyticsManager() const = 0;
    virtual void SetAnalyticsManager(std::shared_ptr<Tolvek::AnalyticsManager> manager) = 0;
    virtual std::shared_ptr<Tolvek::ConfigManager> ConfigManager() const = 0;
    virtual void SetConfigManager(std::shared_ptr<Tolvek::ConfigManager> manager) = 0;
    virtual std::shared_ptr<Tolvek::LocalizationManager> LocalizationManager() const = 0;
    virtual void SetLocalizationManager(std::shared_ptr<Tolvek::LocalizationManager> manager) = 0;
    virtual std::shared_ptr<Tolvek::GDPRManager> GdprManager() const = 0;
    virtual void SetGdprManager(std::shared_ptr<Tolvek::GDPRManager> manager) = 0;
    virtual std::shared_ptr<Tolvek::RateUs> RateUS() const = 0;
    virtual void SetRateUS(std::shared_ptr<Tolvek::RateUs> manager) = 0;
    virtual std::shared_ptr<Tolvek::InternetAccessibility> InternetAccessibility() const = 0;
    virtual void SetInternetAccessibility(
        std::shared_ptr<Tolvek::InternetAccessibility> manager) = 0;
};

}  // namespace Tolvek
