#pragma once
// The frequencies an engine sound loop is built on. Every tone is a whole multiple of
// kEngineLoopFrequencyStep, so a loop of kEngineLoopSamples holds whole periods of all of them.

#include "content/aircraft/sounds/EngineSoundLoop.h"
#include "content/aircraft/sounds/EngineSoundRecipe.h"

namespace content::sounds {

// Length of both engine loops in samples (about 1.49 s at 44.1 kHz).
inline constexpr int kEngineLoopSamples = 65536;
// Spacing of the frequencies that repeat exactly within a loop, Hz (sample rate / loop length).
inline constexpr double kEngineLoopFrequencyStep = 44100.0 / kEngineLoopSamples;
// Blades of the fan in a ducted-fan unit.
inline constexpr int kFanBlades = 12;
// An electric outrunner's whine as a multiple of its shaft speed: 14 magnet poles give 7 electrical
// periods per revolution, and the windings sing at twice that.
inline constexpr int kMotorWhineOrder = 14;

struct EngineSoundModel {
  double rpm = 0.0;          // shaft speed of the first engine, revolutions per minute; 0 for a rocket
  double shaftHz = 0.0;      // rpm / 60, rounded to an even multiple of the frequency step
  double cycleHz = 0.0;      // shaftHz / 2: one period of the engine's waveform spans two revolutions
  double toneHz = 0.0;       // the strongest tone: firing (glow, gas), blade pass (electric), shaft
                             // whine (turbine), fan blade pass (edf); 0 for a rocket, which has none
  double bladePassHz = 0.0;  // propeller or fan blades × shaftHz; 0 without blades
  double whineHz = 0.0;      // electric motor whine (kMotorWhineOrder × shaftHz), 0 for the other kinds
  int engines = 1;           // engines heard, after clamping the record's count
  int blades = 0;            // propeller or fan blades, 0 without
};

// The model of `recipe`'s engine at idle or at full throttle. Propeller engines turn slower the larger
// their propeller (about constant tip speed), turbines and fans slower the larger the aircraft.
EngineSoundModel engineSoundModel(const EngineSoundRecipe& recipe, EngineSoundLoop loop);

}  // namespace content::sounds
