#pragma once

// Background music held around a full-screen advertisement. Nothing calls these today: the
// application pause that comes with the advertisement suspends all audio anyway.
namespace Other::Extensions {

void PauseBackGroundMusic();
void UnPauseBackGroundMusic();

}  // namespace Other::Extensions
