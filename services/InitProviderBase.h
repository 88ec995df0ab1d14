/*
 * Stores the seven service managers, the provider kind and the readiness event, and leaves the
 * timing to the derived class. A derived Init decides when CreateManagers runs and raises the
 * event afterwards. Until then a getter returns null unless its setter has supplied a manager.
 */
#pragma once

#include "engine/core/Component.h"
#include "services/IInitializerProvider.h"
#include "services/ServicesSettings.h"

namespace Tolvek {

// The managers and the readiness event both initializers share. The kind decides which
// providers the managers build.
class InitProviderBase : public Engine::Component, public IInitializerProvider {
public:
    explicit InitProviderBase(ProviderKind kind) : kind_(kind) {}

    ProviderKind Kind() const { return kind_; }
    // Which ads the managers build; the kind's own until set.
    void SetAdsKind(ProviderKind kind) { adsKind_ = kind; }
    // Returns the subject itself because the derived initializers raise the event through this
    // call as well as letting others subscribe. Subscribe before Init: the mock initializer raises
    // it inside Init.
    Engine::Subject<Engine::Unit>& OnInited() override { return onInited_; }

    // The Tolvek:: prefix is needed in these signatures because inside the class the plain name
    // means the method, not the type.
    std::shared_ptr<Tolvek::AdsManager> AdsManager() const override { return ads_; }
    // A manager set before CreateManagers takes the place of the built one and is still
    // initialised there. One set later is only stored, so the caller has to initialise it.
    void SetAdsManager(std::shared_ptr<Tolvek::AdsManager> m) override { ads_ = std::move(m); }
    std::shared_ptr<Tolvek::AnalyticsManager> AnalyticsManager() const override {
        return analytics_;
    }
    void SetAnalyticsManager(std::shared_ptr<Tolvek::AnalyticsManager> m) override {
        analytics_ = std::move(m);
    }
    std::shared_ptr<Tolvek::ConfigManager> ConfigManager() const override { return config_; }
    void SetConfigManager(std::shared_ptr<Tolvek::ConfigManager> m) override {
        config_ = std::move(m);
    }
    std::shared_ptr<Tolvek::LocalizationManager> LocalizationManager() const override {
        return localization_;
    }
    void SetLocalizationManager(std::shared_ptr<Tolvek::LocalizationManager> m) override {
        localization_ = std::move(m);
    }
    std::shared_ptr<Tolvek::GDPRManager> GdprManager() const override { return gdpr_; }
    void SetGdprManager(std::shared_ptr<Tolvek::GDPRManager> m) override { gdpr_ = std::move(m); }
    std::shared_ptr<Tolvek::RateUs> RateUS() const override { return rateUs_; }
    void SetRateUS(std::shared_ptr<Tolvek::RateUs> m) override { rateUs_ = std::move(m); }
    std::shared_ptr<Tolvek::InternetAccessibility> InternetAccessibility() const override {
        return internet_;
    }
    void SetInternetAccessibility(std::shared_ptr<Tolvek::InternetAccessibility> m) override {
        internet_ = std::move(m);
    }

protected:
    // Creates the managers not set yet and initialises them in the order of the kind.
    void CreateManagers();

private:
    // Fixed at construction; it also selects whether analytics or ads are initialised first.
    ProviderKind kind_;
    // Empty means the ads follow kind_. It is read once, when the ads manager is built, so a later
    // change has no effect on that manager.
    std::optional<ProviderKind> adsKind_;
    Engine::Subject<Engine::Unit> onInited_;
    std::shared_ptr<Tolvek::AdsManager> ads_;
    std::shared_ptr<Tolvek::AnalyticsManager> analytics_;
    std::shared_ptr<Tolvek::ConfigManager> config_;
    std::shared_ptr<Tolvek::LocalizationManager> localization_;
    std::shared_ptr<Tolvek::GDPRManager> gdpr_;
    std::shared_ptr<Tolvek::RateUs> rateUs_;
    std::shared_ptr<Tolvek::InternetAccessibility> internet_;
};

}  // namespace Tolvek
