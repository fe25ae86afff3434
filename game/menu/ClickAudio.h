#pragma once
// Gives every button and toggle of the loaded scenes, inactive ones included, a click sound: buttons
// on click, UI toggles on every value change (on and off), VXToggles on pointer down through their
// pointer-event trigger (added to the object when missing). Runs once, at start.

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class ClickAudio : public eng::Behaviour {
 public:
  eng::Ref<eng::AudioSource> click;  // holds the click sound

  void start() override;

 private:
  void playClick() const;
};
