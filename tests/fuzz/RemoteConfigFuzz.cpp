// A remote configuration document applied over the defaults.
#include "services/config/GameConfigOverrides.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tolvek::TolvekGameConfig config;
    Tolvek::ApplyGameConfigOverrides(config, FuzzText(data, size), "fuzz");
    return 0;
}
