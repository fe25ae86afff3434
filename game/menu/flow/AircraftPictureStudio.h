#pragma once
// Takes the menu's aircraft pictures: one aircraft at a time is built from its model
// ("Aircrafts/<key>") with its paint, stripped to its visible parts, put on a layer of its own and
// photographed from the front-left and above, the way a hangar photo shows a model, by an off-screen
// camera into a render texture on a transparent background. The picture is read back from the GPU
// after the frame has drawn it, so each one takes two frames: `begin` in one frame's update, `poll`
// gives the picture in a later one.
//
// Only a drawing backend can take pictures: on the null renderer (headless runs) `canPhotograph` is
// false and the pictures stay blank.

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

class AircraftPictureStudio {
 public:
  // The render layer of the aircraft being photographed; no other camera should draw it.
  static constexpr int kPictureLayer = 13;
  static constexpr int kWidth = 192;  // picture pixels
  static constexpr int kHeight = 128;
  // Frames to wait for the camera to draw before the picture is given up.
  static constexpr int kMaxWaitFrames = 30;

  struct Settings {
    float yaw = -38.0f;          // degrees of the camera about the aircraft, from straight ahead of the nose
    float pitch = 24.0f;         // degrees above the aircraft
    float fieldOfView = 24.0f;   // vertical, degrees
    float margin = 0.92f;        // share of the picture the aircraft may fill
    eng::Color background{0, 0, 0, 0};  // transparent; its colour tints the anti-aliased edges
  };

  // Builds the stage (inactive) and the camera under `parent`, far from anything else.
  AircraftPictureStudio(eng::GameObject& parent, const Settings& settings);

  static bool canPhotograph();

  bool busy() const { return !key_.empty(); }
  // Starts the picture of one aircraft; false (nothing started) when busy or the model cannot be built.
  bool begin(const std::string& key);
  // The finished picture once the camera has drawn it (its key in `key`); null while waiting, and null
  // with `key` set when the picture was given up.
  std::shared_ptr<eng::Texture2D> poll(std::string& key);

 private:
  void prepare(eng::GameObject& model);
  void frame(eng::GameObject& model);
  void finish();

  Settings settings_;
  eng::Ref<eng::GameObject> stage_;
  eng::Ref<eng::GameObject> model_;
  eng::Ref<eng::Camera> camera_;
  std::shared_ptr<eng::RenderTexture> target_;
  std::string key_;
  std::uint64_t drawnVersion_ = 0;
  int waited_ = 0;
};
