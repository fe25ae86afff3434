#pragma once
// The paint screen over the customization scene: three tools (bucket, spray, decals), each with its
// own colour picker and brush, the decal and spray previews, and the save, reset and leave buttons.
// The scene's controls call the public operations through their bindings.
//
// Choosing a tool resets that tool's picker to white (so its brush paints white); each tool keeps its
// colour while another is chosen. Decal and spray settings start from the defaults in every scene.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menu/ColorPicker.h"
#include "sdk/painting/PaintDecal.h"
#include "sdk/painting/PaintSphere.h"

class VXUICustomizationDecalButton;

class VXUICustomizationCanvasManager : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> configBucket, configSpray, configDecal;
  eng::Ref<eng::GameObject> painelDecal;
  eng::Ref<eng::GameObject> painelSaveChanges;
  eng::Ref<ColorPicker> colorPickerBucket, colorPickerSpray, colorPickerDecal;
  eng::Ref<eng::Image> previewDecalImage;
  eng::Ref<eng::CanvasGroup> previewSprayImage;
  eng::Ref<sdk::painting::PaintDecal> paintDecalSelected;  // empty until a decal is chosen
  eng::Ref<sdk::painting::PaintSphere> paintBucket, paintSpray;
  eng::Ref<eng::GameObject> toolsBucket, toolsSpray, toolsDecals;
  float decalRotation = 0.0f;  // degrees
  float decalScale = 1.0f;
  float sprayRadius = 0.2f;    // world units
  float sprayHardness = 10.0f;
  eng::Ref<eng::GameObject> painelSaving;
  // Shows why a save or a reset failed, until the player closes it.
  eng::Ref<eng::GameObject> painelError;
  eng::Ref<eng::Text> textError;
  eng::Ref<eng::Toggle> toggleBucket, toggleSpray, toggleDecal;
  eng::Ref<eng::RectTransform> painelTools, painelButtons, painelSliders;

  void start() override;
  void onDestroy() override;

  void onSelectedBucket();
  void onSelectedSpray();
  void onSelectedDecal();
  void OnColorChangedBucket(const eng::Color& c);
  void OnColorChangedSpray(const eng::Color& c);
  void OnColorChangedDecal(const eng::Color& c);
  void updatePaintDecal();
  void updateSprayCircle();
  void onDecalImageSelected(VXUICustomizationDecalButton& button);
  void onRotationSlider(const eng::Slider& slider);
  void onScaleSlider(const eng::Slider& slider);
  void onSprayRadiusSlider(const eng::Slider& slider);
  void onSprayHardnessSlider(const eng::Slider& slider);
  void onSavePaiting();
  void onSaveToMenu();
  void save(bool backToMenu);
  void onMainMenu();
  void onDiscard();
  void onGoToMenu();
  void onLoadDefault();
  void showError(const std::string& message);
  void onCloseError();

 private:
  struct ToolState {
    bool bucket, spray, decal;
  };
  void showTool(const ToolState& on);
  static void whiten(ColorPicker* picker);
  static void playClick();

  eng::EventToken bucketToken_{}, sprayToken_{}, decalToken_{};
  bool subscribed_ = false;
};
