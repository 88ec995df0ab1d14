/*
 * Keeps one process-wide state that links the start-up settings, the SDK and the ad shows being
 * awaited. Configure has to run before init, because init copies the settings into the SDK
 * configuration at that moment. AddShowTask collects pending shows, and OnAppQuit cancels them so
 * that no flow keeps waiting while the application closes.
 */
#include "services/VornikApp.h"
#include "engine/core/ProcessState.h"

#include <vector>

#include "engine/util/Log.h"
#include "services/sdk/Vornik.h"

namespace Tolvek {
namespace {

struct State {
    ServicesSettings settings;
    // Borrowed, not owned; init passes the pointer on to the SDK.
    Engine::Preferences* storage = nullptr;
    bool purchasesEnabled = false;
    std::vector<Engine::TaskCompletionSource<bool>> showTasks;
};

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other source files.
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
    // A missing key is only logged; the SDK is started all the same.
    if (config.appKey.empty()) Engine::Log::Warning("No publisher app key is configured");
    VornikSdk::Vornik::init(config);
}

void VornikApp::AddShowTask(Engine::TaskCompletionSource<bool> showTask) {
    // Keeps the list from growing over a session: with two finished shows and one pending, it
    // holds two entries after the new one is added.
    std::erase_if(S().showTasks, [](const auto& task) { return task.IsCompleted(); });
    S().showTasks.push_back(std::move(showTask));
}

void VornikApp::OnAppQuit() {
    // Taken out first: a canceled flow resumes inside TrySetCanceled and may start another.
    auto showTasks = std::move(S().showTasks);
    // A moved-from vector has unspecified contents, so it is emptied explicitly before resumed
    // flows can add to it.
    S().showTasks.clear();
    int canceled = 0;
    // Counts only the shows this call really canceled, so nothing is logged when there were none.
    for (auto& task : showTasks) canceled += task.TrySetCanceled() ? 1 : 0;
    if (canceled > 0) Engine::Log::Debug("Application quitting: the awaited ad shows are canceled");
}

void VornikApp::Reset() {
    // Pending shows are dropped here without a TrySetCanceled call, unlike in OnAppQuit.
    S() = State{};
}

}  // namespace Tolvek

namespace {
const bool kProcessStateRegistered = Engine::ProcessState::Register(&Tolvek::VornikApp::Reset);
}  // namespace
