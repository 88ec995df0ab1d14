#pragma once

#include "services/InitProviderBase.h"

namespace Tolvek {

// Runs without the SDK: the stand-alone providers answer, and readiness comes at once.
class InitProviderMock final : public InitProviderBase {
public:
    InitProviderMock() : InitProviderBase(ProviderKind::Mock) {}

    void Init() override;
};

}  // namespace Tolvek
