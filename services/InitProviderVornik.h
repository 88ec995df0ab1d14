#pragma once

#include "services/InitProviderBase.h"

namespace Tolvek {

// Starts the publisher SDK and waits for it, one check per frame; then builds the managers
// and raises OnInited. If the SDK never becomes ready the wait goes on.
class InitProviderVornik final : public InitProviderBase {
public:
    InitProviderVornik() : InitProviderBase(ProviderKind::Vornik) {}

    void Init() override;
    bool IsWaiting() const { return waiting_; }

protected:
    void Update() override;

private:
    void CheckIsVornikInit();

    bool waiting_ = false;
};

}  // namespace Tolvek
