#pragma once
// The menu's 3D preview of the chosen aircraft. A pick fades the preview to black (0.2 s), swaps the
// model 0.25 s after the pick while the screen is black, strips the new model into a static display
// piece through its aircraft base class, and fades back in. The menu camera's field of view follows
// the shown aircraft's wingspan. At most one model exists at a time.

#include <cstdint>
#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SpawnModelOnMenu : public eng::Behaviour {
 public:
  static inline const std::string kModelPrefix = "Aircrafts/";
  static constexpr float kSwapDelay = 0.25f;  // seconds of game time from the pick to the swap
  static constexpr float kFadeSpeed = 5.0f;   // fade level per second

  // Scene data.
  eng::Ref<eng::Image> fadeImage;                // full-screen fade in front of the preview
  eng::Ref<eng::Text> aircraftNameOnPlayButton;  // optional
  eng::Ref<eng::Camera> menuCamera;              // optional
  eng::AnimationCurve wingSpanMultiplier;        // field of view (degrees) by wingspan (world units)
  std::uint32_t aircraftLayer = 1;               // rendering-layer mask of the model's renderers
  float scale = 0.5f;                            // uniform local scale of the model

  // State.
  eng::Ref<eng::GameObject> modelOnScene;  // the model shown now
  std::string modelOnSceneName;            // key of the model shown or being loaded
  eng::Color black{0, 0, 0, 1};            // its alpha is the present fade level
  float desiredAlpha = 0;                  // 1: black, 0: clear
  float lastWingSpan = 1;                  // world units
  float fov = 0;                           // degrees, last applied

  // The menu opens black and fades in.
  void awake() override;
  void update() override;

  // Ignored for the key already shown or loading; otherwise the fade starts and the swap is
  // scheduled. Every swap scheduled before it runs loads the key requested last.
  void SpawnModel(const std::string& key, const std::string& displayName);
  // The swap: the old model goes, "Aircrafts/<key>" comes at the spawner's pose.
  void StartLoading();
  // Every renderer under the object, inactive ones included, goes on aircraftLayer.
  void SetRendereringLayer(eng::GameObject& object);
  // Colliders off, then the aircraft base class prepares and strips the model.
  void UpdateObjects();

  std::string typeName() const override { return "SpawnModelOnMenu"; }
};
