#pragma once

#include <memory>
#include <optional>

#include "services/IInitializerProvider.h"
#include "services/ServicesSettings.h"

namespace Engine {
class GameObject;
}

namespace Tolvek {

// The game's one access point to the publisher services. The facade is static, its state is
// not: it lives in a Context that the composition owns and hands over with Use (without one, a
// process-wide fallback that Engine::ProcessState resets). The composition root picks the
// initializer (SetProviderKind) and calls Init once.
class TolvekWrapper {
public:
    struct Context;
    // The owner keeps the context alive while it is in use and calls Use(nullptr) before it
    // goes.
    static std::unique_ptr<Context, void (*)(Context*)> MakeContext();
    static void Use(Context* context);

    // Starts the services on a "TolvekWrapper" object that survives scene loads, unless they
    // are started already.
    static void Init();
    // Adds the chosen initializer to obj and starts it; nothing when one exists already.
    static void Initialize(Engine::GameObject& obj);

    static bool IsInited();
    // The initializer, or nullptr before Init (or once its object is gone).
    static IInitializerProvider* Providers();

    // Empty before IsInited.
    static std::shared_ptr<Tolvek::AdsManager> AdsManager();
    static std::shared_ptr<Tolvek::AnalyticsManager> AnalyticsManager();
    static std::shared_ptr<Tolvek::LocalizationManager> LocalizationManager();
    static std::shared_ptr<Tolvek::ConfigManager> ConfigManager();
    static std::shared_ptr<Tolvek::GDPRManager> GdprManager();
    static std::shared_ptr<Tolvek::RateUs> RateUs();
    static std::shared_ptr<Tolvek::InternetAccessibility> InternetAccessibility();

    // Vornik: the publisher SDK and its providers; Mock: the stand-alone providers.
    static void SetProviderKind(ProviderKind kind);
    static ProviderKind GetProviderKind();
    // The ads from another provider than the rest; nullopt follows SetProviderKind.
    static void SetAdsProviderKind(std::optional<ProviderKind> kind);

    // Back to "not started" (a rewarded show in progress is forgotten too); the objects of
    // the initializer and the providers are left to their world.
    static void Reset();
};

}  // namespace Tolvek
