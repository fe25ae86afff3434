#pragma once
// The chat dialog's voice: the audio source the chat and mission steps play message voices through.

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

class VXChatCanvasInterface : public eng::Behaviour {
 public:
  eng::Ref<eng::AudioSource> audioSource;
};
