// The services settings file.
#include "services/ServicesSettings.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The result is dropped; what counts is that the call returns normally.
    Tolvek::ServicesSettings::Parse(FuzzText(data, size), "fuzz");
    return 0;
}
