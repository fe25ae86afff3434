#pragma once
// Hands the scene's main camera (the camera tagged "MainCamera") from camera mode to camera mode:
// the fly-by intro, then the game modes of lstCamera (cycled by the camera button, starting from the
// first one after the intro), then the end-of-mission mode, which nothing switches away from. Exactly
// one game mode object is active during the game; every mode that loses the camera runs its leave
// step. Each game-mode switch writes the mode object's name on the HUD's camera label.

#include "engine/render/Camera.h"
#include "game/shell/VXCameraInterface.h"
#include "game/shell/VXCameraManagerInterface.h"

class VXCameraManager : public VXCameraManagerInterface {
 public:
  int currentIndex = 0;  // into lstCamera: the active game mode

  // Activates the mode's object, lets it take the main camera and carries the camera as its child at
  // local zero with identity rotation. No main camera, or no mode: nothing happens (logged).
  void configMainCamera(VXCameraInterface* mode);
  // Makes game mode `index` of lstCamera the active one; every other game mode is closed (when
  // active) and deactivated. An index outside lstCamera is refused (logged).
  void SetActiveCamera(int index);
  // The next game mode, after the last one the first. During the intro the player asks for a game
  // camera, so the session driver starts the flight (which begins game mode 0); once the
  // end-of-mission mode has the camera, nothing switches away from it.
  void nextCamera() override;
  void reloadPresentCamera();
  // From the intro to game mode 0.
  void beginCameraGame();
  // From the active game mode to the end-of-mission mode; currentIndex is kept.
  void beginFinishGameCamera();

 private:
  static void detachMainCamera();
  // The main camera rides on `mode`.
  static bool ownsMainCamera(const VXCameraInterface* mode);
};
