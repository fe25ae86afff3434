#pragma once
// The full-screen fades of the map scenes: "Canvas_FADE_IN" darkens the screen to black, and
// "Canvas_FADE_OUT" lifts a black screen to the picture. Each removes itself when done. They run on real
// time, so they also play while the game is paused.

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {
class Resources;
}

namespace content {

inline constexpr const char* kFadeInCanvas = "Canvas_FADE_IN";
inline constexpr const char* kFadeOutCanvas = "Canvas_FADE_OUT";
inline constexpr int kFadeCanvasSortingOrder = 500;  // over the HUD and the chat

class FadeCanvas : public eng::Behaviour {
 public:
  float from = 1;         // alpha at the start
  float to = 0;           // alpha at the end
  float seconds = 1;      // real time of the fade
  float holdSeconds = 0;  // real time at `to` before the canvas removes itself
  float elapsed = 0;
  eng::Ref<eng::CanvasGroup> group;

  void start() override;
  void update() override;
};

void registerFadeCanvases(eng::Resources& resources);

}  // namespace content
