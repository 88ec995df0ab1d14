#include "services/VornikApp.h"

#include "engine/util/Log.h"
#include "services/sdk/Vornik.h"

namespace Tolvek {
namespace {

struct State {
    ServicesSettings settings;
    Engine::Preferences* storage = nullptr;
    bool purchasesEnabled = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void VornikApp::Configure(const ServicesSettings& settings, Engine::Preferences* storage) {
    S().settings = settings;
    S().storage = storage;
}

const ProductIdentity& VornikApp::Identity() {
    return S().settings.identity;
}

bool VornikApp::PurchasesEnabled() {
    return S().purchasesEnabled;
}

void VornikApp::SetPurchasesEnabled(bool enabled) {
    S().purchasesEnabled = enabled;
}

void VornikApp::init() {
    const auto& settings = S().settings;
    VornikSdk::VornikConfig config;
    config.appKey = settings.identity.appKeyAndroid;
    config.tenjinApiKey = settings.identity.tenjinApiKey;
    config.remoteConfigSource = settings.remoteConfigSource;
    config.remoteConfigTimeoutMs = settings.remoteConfigTimeoutMs;
    config.storage = S().storage;
    if (config.appKey.empty()) Engine::Log::Warning("No publisher app key is configured");
    VornikSdk::Vornik::init(config);
}

void VornikApp::OnAppQuit() {
    // The awaited ad show arrives with the ad layer; nothing is pending before it.
    Engine::Log::Debug("Application quitting: no ad show is awaited");
}

void VornikApp::Reset() {
    S() = State{};
}

}  // namespace Tolvek
