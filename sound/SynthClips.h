#pragma once

#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {
class Resources;
}

namespace TolvekSound {

// Where a clip's parameters live: "sounds/clips/<name>" (a .txt file).
std::string SynthClipPath(const std::string& name);

// The clip synthesised from its parameter file, rendered when first played; nullptr (logged
// with file and line) when the file is missing or wrong.
Engine::AudioClipPtr LoadSynthClip(const Engine::Resources& resources, const std::string& name);

}  // namespace TolvekSound
