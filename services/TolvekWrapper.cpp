/*
 * Forwards static calls to the context in use, or to the fallback when there is none. Init makes a
 * lasting object, and Initialize adds the initializer for the chosen kind, subscribes to its
 * readiness event and starts it. That event sets isInited, which opens the manager getters. Both
 * provider kinds must be set before Initialize, which reads them once.
 */
#include "services/TolvekWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/World.h"
#include "services/InitProviderMock.h"
#include "services/InitProviderVornik.h"
#include "services/ads/TolvekApp.h"

namespace Tolvek {

struct TolvekWrapper::Context {
    ProviderKind kind = ProviderKind::Vornik;
    std::optional<ProviderKind> adsKind;
    Engine::Ref<Engine::Component> component;
    // Points to the same object as component but does not track its lifetime, so read it through
    // Live().
    InitProviderBase* providers = nullptr;
    bool isInited = false;
    Engine::Disposable onInited;
};

namespace {

using State = TolvekWrapper::Context;

State& Fallback() {
    static State state;
    return state;
}
State* used = nullptr;

State& S() {
    return used ? *used : Fallback();
}

// The constant exists for its side effect: Reset is registered during static initialisation.
const bool registered = Engine::ProcessState::Register(&TolvekWrapper::Reset);

// Tests the tracked reference before handing out the raw pointer, so a destroyed initializer reads
// as null instead of dangling.
InitProviderBase* Live() {
    return S().component ? S().providers : nullptr;
}

}  // namespace

std::unique_ptr<TolvekWrapper::Context, void (*)(TolvekWrapper::Context*)>
TolvekWrapper::MakeContext() {
    // The deleter is defined here, where Context is a complete type; owners see only its
    // declaration and could not delete it themselves.
    return {new Context(), [](Context* c) { delete c; }};
}

void TolvekWrapper::Use(Context* context) {
    used = context;
}

void TolvekWrapper::Init() {
    // Live() covers the wait for the SDK, when isInited is still false but a second initializer
    // must not be made.
    if (S().isInited || Live()) return;
    auto& world = Engine::World::Current();
    auto& object = world.CreateGameObject("TolvekWrapper");
    // The splash scene that starts the services is unloaded soon after.
    world.DontDestroyOnLoad(object);
    Initialize(object);
}

void TolvekWrapper::Initialize(Engine::GameObject& obj) {
    if (Live()) return;
    InitProviderBase* provider = nullptr;
    if (S().kind == ProviderKind::Mock)
        provider = &obj.AddComponent<InitProviderMock>();
    else
        provider = &obj.AddComponent<InitProviderVornik>();
    S().providers = provider;
    S().component.Reset(provider);
    provider->SetAdsKind(S().adsKind.value_or(S().kind));
    // Must precede Init, since the mock raises the event during that call and the flag would
    // otherwise stay false. The flag is set in whichever context is in use when the event fires.
    S().onInited = provider->OnInited().Subscribe([](Engine::Unit) { S().isInited = true; });
    provider->Init();
}

bool TolvekWrapper::IsInited() {
    return S().isInited;
}

IInitializerProvider* TolvekWrapper::Providers() {
    return Live();
}

// Each getter needs both a live initializer and readiness. While the SDK is still awaited,
// Providers() already returns the initializer but these return null.
#define TOLVEK_FORWARD(Type, Name, Getter)                \
    std::shared_ptr<Tolvek::Type> TolvekWrapper::Name() { \
        auto* p = Live();                                 \
        return p && S().isInited ? p->Getter() : nullptr; \
    }

TOLVEK_FORWARD(AdsManager, AdsManager, AdsManager)
TOLVEK_FORWARD(AnalyticsManager, AnalyticsManager, AnalyticsManager)
TOLVEK_FORWARD(LocalizationManager, LocalizationManager, LocalizationManager)
TOLVEK_FORWARD(ConfigManager, ConfigManager, ConfigManager)
TOLVEK_FORWARD(GDPRManager, GdprManager, GdprManager)
TOLVEK_FORWARD(RateUs, RateUs, RateUS)
TOLVEK_FORWARD(InternetAccessibility, InternetAccessibility, InternetAccessibility)

#undef TOLVEK_FORWARD

void TolvekWrapper::SetProviderKind(ProviderKind kind) {
    S().kind = kind;
}

void TolvekWrapper::SetAdsProviderKind(std::optional<ProviderKind> kind) {
    S().adsKind = kind;
}

ProviderKind TolvekWrapper::GetProviderKind() {
    return S().kind;
}

void TolvekWrapper::Reset() {
    // Detaches the context in use without changing it; only the fallback returns to its defaults,
    // including the Vornik kind.
    used = nullptr;
    Fallback() = State{};
    TolvekApp::Reset();
}

}  // namespace Tolvek
