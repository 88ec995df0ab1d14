// The saved progress record: refused or read, and a record read writes back to itself.
#include <cstdlib>

#include "game/levels/PlayerData.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = Game::Player::PlayerDataFromJson(FuzzText(data, size));
    if (!record) return 0;
    const auto again = Game::Player::PlayerDataFromJson(Game::Player::ToJson(*record));
    if (!again || !(*again == *record)) std::abort();
    return 0;
}
