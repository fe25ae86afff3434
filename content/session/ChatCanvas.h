#pragma once
// The prefab "CHAT_CANVAS": the chat box through which missions talk to the player, as its own
// screen-space canvas over the flight HUD. A box along the bottom of the screen ("ChatBox", tapped to
// go on) with the speaker's portrait and name, the line, the talk waves under the portrait, the
// continue marker and the countdown bar; the four characters with their portraits; the voice as a 2D
// source on the root, so that hiding the box leaves it playing. The root's canvas group is what the HUD's pause fades out.

namespace eng {
class Resources;
}

namespace content {

inline constexpr const char* kChatCanvas = "CHAT_CANVAS";
inline constexpr const char* kChatBox = "ChatBox";
// Above the flight HUD, below the calibration wizard.
inline constexpr int kChatCanvasSortingOrder = 200;

void registerChatCanvas(eng::Resources& resources);

}  // namespace content
