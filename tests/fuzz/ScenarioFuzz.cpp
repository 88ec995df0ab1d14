// A scenario file.
#include "app/scenario/ScenarioFile.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    // The result and the error text are dropped: a refusal is as good as a read.
    Scenario::ParseScenario(FuzzText(data, size), ".", error);
    return 0;
}
