#pragma once
// An engine on the shipped data with silent audio and every aircraft of the table registered, for
// tests that build the models one by one.

#include "content/aircraft/AircraftContent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"

namespace balsa::test {

struct FleetEngine {
  FleetEngine() : engine(config()) {
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);
    registered = content::registerAircraftContent(engine);
  }

  static eng::EngineConfig config() {
    eng::EngineConfig c;
    c.streamingAssetsDir = BALSA_SOURCE_DATA_DIR;
    return c;
  }

  eng::Engine engine;
  int registered = 0;  // how many aircraft the table gave
};

}  // namespace balsa::test
