#pragma once
// A chat box as a scene would lay it out: the box component and its voice on the root, the visible
// box (`content`) below it with the speaker's name, the line, the portrait, the talk waves, the
// continue marker and the progress bar. The voice sits on the root so hiding the box leaves it playing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/aircraft/VXAeromodeloInterface.h"
#include "game/session/VXChatTypeWriter.h"
#include "game/shell/VX_STATICS.h"

namespace balsa::test {

// Frames of 1/8 s keep sums of frame times exact.
inline constexpr double kChatFrame = 0.125;

// A silent mono voice clip of `seconds`.
inline std::shared_ptr<eng::AudioClip> voiceClip(double seconds, const std::string& name = "voice") {
  constexpr int kFrequency = eng::AudioClip::kMinFrequency;
  return eng::AudioClip::create(name, static_cast<int>(seconds * kFrequency), 1, kFrequency);
}

template <class Box>
class ChatBoxFixture : public ::testing::Test {
 protected:
  ChatBoxFixture() {
    VX_STATICS::resetToDefaults();
    eng::AudioSystem::Options audio;
    audio.backend = eng::AudioSystem::Backend::Null;
    eng::AudioSystem::install(engine, audio);

    eng::GameObject& rootObject = eng::GameObject::create("ChatCanvas");
    eng::RectTransform& root = rootObject.useTransform<eng::RectTransform>();
    voice = &rootObject.addComponent<eng::AudioSource>();
    voice->setPlayOnAwake(false);
    box = &rootObject.addComponent<Box>();
    box->audioSource = *voice;

    contentRect = &root.addChild("Content");
    content = &contentRect->gameObject();
    content->setActive(false);
    box->content = *content;
    name = &contentRect->addChild("Name").gameObject().addComponent<eng::Text>();
    box->uiCharacterName = *name;
    text = &contentRect->addChild("Text").gameObject().addComponent<eng::Text>();
    box->uiText = *text;
    avatar = &contentRect->addChild("Avatar").gameObject().addComponent<eng::Image>();
    box->avatarImage = *avatar;
    waves = &contentRect->addChild("TalkWaves");
    waves->setAnchoredPosition3D({-40, 12, 3});
    box->talkWavesRect = *waves;
  }
  ~ChatBoxFixture() override { VX_STATICS::resetToDefaults(); }

  void frames(int count) { engine.runFrames(count, kChatFrame); }
  // Frames until `seconds` of time have passed.
  void runFor(double seconds) { frames(static_cast<int>(seconds / kChatFrame + 0.5)); }

  eng::Engine engine;
  Box* box = nullptr;
  eng::AudioSource* voice = nullptr;
  eng::GameObject* content = nullptr;
  eng::RectTransform* contentRect = nullptr;
  eng::Text* name = nullptr;
  eng::Text* text = nullptr;
  eng::Image* avatar = nullptr;
  eng::RectTransform* waves = nullptr;
};

}  // namespace balsa::test
