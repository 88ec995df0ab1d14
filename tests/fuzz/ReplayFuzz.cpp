// A replay file: refused with a field, or read; what is read writes back to a text that reads
// the same.
#include <cstdlib>

#include "app/scenario/Replay.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto replay = Scenario::ParseReplay(FuzzText(data, size), ".", error);
    if (!replay) return 0;
    const std::string text = Scenario::WriteReplay(*replay, ".");
    const auto again = Scenario::ParseReplay(text, ".", error);
    if (!again || Scenario::WriteReplay(*again, ".") != text) std::abort();
    return 0;
}
