#pragma once
// The full-screen fades of the map scenes, made of the game's canvas-group faders: "Canvas_FADE_IN"
// darkens the screen to black (VXUICanvasGroupFadeIn) and "Canvas_FADE_OUT" lifts a black screen to
// the picture (VXUICanvasGroupFadeOut). Each removes itself when done; both run on game time.

namespace eng {
class Resources;
}

namespace content {

inline constexpr const char* kFadeInCanvas = "Canvas_FADE_IN";
inline constexpr const char* kFadeOutCanvas = "Canvas_FADE_OUT";
inline constexpr int kFadeCanvasSortingOrder = 500;  // over the HUD and the chat
// The fly-by places a fade in 1 s before it switches points and a fade out at the switch; the fade in
// takes a little longer than that second, so it is still black when the fade out takes over.
inline constexpr float kFadeInSeconds = 1.1f;
inline constexpr float kFadeOutPerSecond = 1;  // alpha

void registerFadeCanvases(eng::Resources& resources);

}  // namespace content
