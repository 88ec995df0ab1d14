/*
 * Builds a clip from a text patch: the file is loaded and parsed at once, so errors show at load
 * time, while the samples are left to a callback that owns the patch.
 */
#include "sound/SynthClips.h"

#include "engine/audio/SynthPatch.h"
#include "engine/audio/SynthRender.h"
#include "engine/resources/Resources.h"
#include "engine/util/Log.h"

namespace TolvekSound {

std::string SynthClipPath(const std::string& name) {
    return "sounds/clips/" + name;
}

Engine::AudioClipPtr LoadSynthClip(const Engine::Resources& resources, const std::string& name) {
    const std::string path = SynthClipPath(name);
    const auto text = resources.LoadText(path);
    if (!text) return nullptr;
    std::string error;
    // The suffix serves only the error text; LoadText was given the path without it.
    auto patch = Engine::ParseSynthPatch(*text, path + ".txt", error);
    if (!patch) {
        Engine::Log::Error("Sound clip rejected: " + error);
        return nullptr;
    }
    // Both values are read before the call below, because the lambda moves the patch away and
    // argument evaluation has no fixed order.
    const std::size_t count = patch->SampleCount();
    const bool loop = patch->kind == Engine::SynthPatch::Kind::Music;
    return std::make_shared<Engine::AudioClip>(
        name, Engine::SynthPatch::kSampleRate, count,
        [p = std::move(*patch)] { return Engine::RenderSynthPatch(p); }, loop);
}

}  // namespace TolvekSound
