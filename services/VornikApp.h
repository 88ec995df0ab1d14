#pragma once

#include "engine/tasks/TaskCompletionSource.h"
#include "services/ServicesSettings.h"

namespace Engine {
class Preferences;
}

namespace Tolvek {

// Static glue between the game and the publisher SDK: holds the product identity and starts
// the SDK with it.
class VornikApp {
public:
    static constexpr bool notificationsEnabled = true;

    // Called by the composition root before the services start. storage keeps the last good
    // remote configuration between runs; it must outlive the services.
    static void Configure(const ServicesSettings& settings, Engine::Preferences* storage);
    static const ProductIdentity& Identity();

    static bool PurchasesEnabled();
    static void SetPurchasesEnabled(bool enabled);

    // Starts the SDK with the Android app key, the attribution key and the remote source.
    static void init();
    // An ad show now awaited; finished ones are dropped as new ones arrive.
    static void AddShowTask(Engine::TaskCompletionSource<bool> showTask);
    // The application is quitting: every ad show still awaited is canceled.
    static void OnAppQuit();

    static void Reset();
};

}  // namespace Tolvek
