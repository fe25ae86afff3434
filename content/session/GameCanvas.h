#pragma once
// The prefab "GAME_CANVAS": the flight HUD of the map scenes, a screen-space canvas under the chat box
// and the calibration wizard. Everything a scene wires by hand is wired here: the pause button and
// the pause panel with its switches and settings buttons, the camera button with its label and the
// flight readouts (the camera overlay), the aircraft buttons (gear, smoke, flaps), the retry button
// (hidden until a crash), the maneuver banner, the mission panels (empty holders the mission widgets
// go into), the stunt help, the transmitter-mode panel, the wind panel, the keyboard list and the
// in-flight sensitivity panel.
//
// Objects are named so that tests and other builders can find them: the panel holders carry the
// names in the constants below, each directly under the root unless noted. Under everything lies the
// drag area that orbits the chase camera; the camera overlay also holds the camera tip and the
// picture of the pilot's HUD camera (the map scene gives it its camera); the desktop build's stick
// indicator sits in the corners the on-screen sticks take on a phone.

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace content {

inline constexpr const char* kGameCanvas = "GAME_CANVAS";
// Over the world and the stick images, under the chat box.
inline constexpr int kGameCanvasSortingOrder = 100;

inline constexpr const char* kPainelPause = "PainelPause";
inline constexpr const char* kPainelRadioConfig = "PainelRadioConfig";
inline constexpr const char* kPainelWindConfig = "PainelWindConfig";
inline constexpr const char* kPainelCameraHUD = "PainelCameraHUD";
inline constexpr const char* kPainelMinimapa = "PainelMinimapa";
inline constexpr const char* kPainelSTUNT = "PainelSTUNT";
inline constexpr const char* kPainelBALLONS = "PainelBALLONS";
inline constexpr const char* kPainelAEROBATICS = "PainelAEROBATICS";
inline constexpr const char* kPainelCalibrationCanvas = "PainelCalibrationCanvas";
inline constexpr const char* kPainelKeyboardBindings = "PainelKeyboardBindings";
inline constexpr const char* kPainelRING_CHASE = "PainelRING_CHASE";
inline constexpr const char* kPainelSTUNT_HELP = "PainelSTUNT_HELP";
inline constexpr const char* kControlPanel = "ControlPanel";
inline constexpr const char* kRetryButton = "ButtonRetry";
inline constexpr const char* kManeuverBanner = "ManeuverName";
inline constexpr const char* kPauseButton = "ButtonPause";
inline constexpr const char* kNextCameraButton = "ButtonNextCamera";
inline constexpr const char* kCameraDragArea = "CameraDragArea";
inline constexpr const char* kTipChangeCamera = "TipChangeCamera";      // in kPainelCameraHUD
inline constexpr const char* kHudCameraView = "HudCameraView";          // in kPainelCameraHUD
inline constexpr const char* kDesktopRadioInput = "DesktopRadioInput";
inline constexpr const char* kStuntHelpButton = "ButtonStuntHelp";    // in kPainelSTUNT

std::unique_ptr<eng::GameObject> buildGameCanvas();
void registerGameCanvas(eng::Resources& resources);

}  // namespace content
