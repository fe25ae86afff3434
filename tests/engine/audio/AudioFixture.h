#pragma once
// An engine with its audio system on the null backend, clips with round numbers, and sources on
// fresh objects. Frames of 0.25 s and clips at 1000 Hz keep every expected time exact.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/backends/NullAudioBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace balsa::test {

class AudioFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.25;
  static constexpr int kRate = 1000;

  eng::Engine engine;
  eng::AudioSystem& audio = eng::AudioSystem::current();

  eng::NullAudioBackend& backend() { return dynamic_cast<eng::NullAudioBackend&>(audio.backend()); }

  // A silent mono clip of `seconds`.
  static std::shared_ptr<eng::AudioClip> clip(double seconds, std::string name = "clip") {
    return eng::AudioClip::create(std::move(name), static_cast<int>(seconds * kRate), 1, kRate);
  }

  // A source holding `clip` on a new root object; it does not start by itself.
  eng::AudioSource& source(std::shared_ptr<eng::AudioClip> clip, const std::string& name = "S") {
    eng::AudioSource& s = eng::GameObject::create(name).addComponent<eng::AudioSource>();
    s.setPlayOnAwake(false);
    s.setClip(std::move(clip));
    return s;
  }

  eng::AudioListener& listener(const std::string& name = "Ears") {
    return eng::GameObject::create(name).addComponent<eng::AudioListener>();
  }

  void frames(int count = 1) { engine.runFrames(count, kFrame); }

  std::vector<eng::AudioBackend::Voice> voicesOf(const eng::AudioSource& s) {
    return backend().voicesOf(s.instanceId());
  }
};

}  // namespace balsa::test
