#pragma once
// The UI click sounds, reached through the static Instance from creation until first disabled.

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/shell/VXUISoundManagerInterface.h"

class VXUISoundManager : public VXUISoundManagerInterface {
 public:
  static inline eng::Ref<VXUISoundManager> Instance;

  eng::Ref<eng::AudioSource> audioApplyCustom;
  eng::Ref<eng::AudioSource> audioSelectButton;

  void awake() override;
  void onDisable() override;

  // Without an instance nothing plays.
  static void playSelectButtonAudio();
  void playSelectButton() override { playSelectButtonAudio(); }
  static void playApplyCustomAudio();
};
