#pragma once
// Generated engine sound loops. Each is mono PCM in -1..1 at kSoundSampleRate, kEngineLoopSamples
// long, and loops without a seam: the last sample runs on into the first. Both loops of every
// aircraft can be built at start-up (about a millisecond each).
//
// What they are made of, by kind (frequencies from engineSoundModel):
// - glow: a buzzy two-stroke harmonic series at the firing frequency, exhaust hiss pulsed by each
//   firing, a little propeller whoosh;
// - gas: the same at a lower firing frequency with a darker series, an uneven idle and a low rumble;
// - electric: the propeller's blade-pass tone and its whoosh, the motor's whine above it;
// - turbine: the shaft's whine over broadband roar and hiss that grow with power;
// - edf: the fan's shrill blade-pass tone and its side bands over rushing air;
// - rocket: low rumble, roar and crackle, no tone.
// Several engines run a few frequency steps apart, so their sound beats slowly.

#include <vector>

#include "content/aircraft/sounds/EngineSoundLoop.h"
#include "content/aircraft/sounds/EngineSoundRecipe.h"

namespace content::sounds {

std::vector<float> generateEngineSound(const EngineSoundRecipe& spec, EngineSoundLoop loop);

}  // namespace content::sounds
