// A level map document, checked field by field.
#include <nlohmann/json.hpp>

#include "game/levels/LevelMapLoader.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = FuzzText(data, size);
    // With exceptions turned off, malformed text comes back as a discarded value and not as a
    // throw, so only well-formed JSON reaches ParseLevelMap.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) return 0;
    std::vector<Game::Levels::MapError> errors;
    Game::Levels::ParseLevelMap(document, errors);
    return 0;
}
