#pragma once
// Generated crash sounds: mono PCM in -1..1 at kSoundSampleRate, played once. Each starts at the
// impact, decays, and ends in exact silence. Lengths: thump 1.8 s, crunch 2.2 s, rattle 2.8 s.

#include <vector>

#include "content/aircraft/sounds/CrashSoundKind.h"
#include "content/aircraft/sounds/CrashSoundRecipe.h"

namespace content::sounds {

// Length of a kind's clip, seconds.
double crashSoundSeconds(CrashSoundKind kind);

std::vector<float> generateCrashSound(CrashSoundKind kind, const CrashSoundRecipe& spec);

// One clip of every kind, in kCrashSoundKinds order: the set an aircraft's crash draws from.
std::vector<std::vector<float>> generateCrashSounds(const CrashSoundRecipe& spec);

}  // namespace content::sounds
