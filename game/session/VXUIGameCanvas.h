#pragma once
// The flight HUD of every map scene: the pause panel with its settings (background music, maneuver
// names in the sky, the on-screen transmitter, transmitter mode and curves, wind, calibrations),
// retry and back-to-menu, the next-camera button, the mission panels the mission runner switches on,
// the maneuver-name banner and the keyboard shortcuts (Escape or P pause and resume, C next camera,
// G gear, F flaps, H smoke).
//
// Pausing sets the time scale to 0 and pauses all audio itself; resuming sets the time scale back to
// exactly 1, whatever it was before the pause. Opening the in-flight calibration panel resumes the
// flight, so it runs at time scale 1 while the panel is open.
//
// Stored keys (int, 1 on, any other value off, default 1; written without an explicit save):
// "BackgroundMusic", "WriteSky" and "ShowRC".

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/VXCameraManagerInterface.h"
#include "game/shell/VXChatCanvasInterface.h"
#include "game/shell/VXUIGameCanvasInterface.h"

class VXUIControlPanel;

class VXUIGameCanvas : public VXUIGameCanvasInterface {
 public:
  // The banner's wait, fade-in, stay and fade-out, seconds of game time.
  static constexpr float kBannerWait = 0;
  static constexpr float kBannerIn = 0.5f;
  static constexpr float kBannerStay = 2;
  static constexpr float kBannerOut = 1.5f;

  eng::Ref<VXCameraManagerInterface> cameraManager;  // found by type on first use
  eng::Ref<eng::Text> maneuverName;                  // the banner
  eng::Ref<VXChatCanvasInterface> canvasinterface;   // found by type at the first pause
  eng::Ref<eng::Toggle> backgroundMusicToggle;
  eng::Ref<eng::Toggle> writeManouverNameToggle;
  eng::Ref<eng::Toggle> showRCControllerToggle;

  // Loads the transmitter settings, the wind and the three switches, then shows or hides the sticks.
  void start() override;
  void updateCustom() override;

  void onPause();
  void onResume();
  void onRetryPressed();
  void onBackToMenu();
  void onNextCamera();

  void onRadioConfig();
  void onWindConfig();
  void onKeyboardBindingsConfig();
  // The USB-transmitter calibration wizard, made at the world origin.
  void onRadioCalibration();
  void showCalibrationCanvas();
  void closeCalibrationCanvas();
  void onStuntHelpPressed();
  void onStuntHelpPainelClose();

  void onBackgroundMusicChanged();
  void onManouverNameInSky();
  void onShowRCController();
  // Draws the stick models only on a phone with the switch on; their touch areas keep working while
  // hidden. A desktop build shows its flat indicator instead, by the same switch.
  void updateRCControllerOnScreen();

  void setManouverName(const std::string& maneuver) override;

  std::string typeName() const override { return "VXUIGameCanvas"; }

 private:
  VXUIControlPanel* controlPanel() const;
  void fadeInRetryButton();
  void readKeys();
  static void setSticksActive(bool active);
};
