/*
 * Connects the customization screen's tool buttons, colour pickers and sliders to the painting
 * brushes, and its save, reset and leave buttons to the VXCustomizationManager and the scene
 * change. Slider values are kept in fields, and updatePaintDecal and updateSprayCircle push them
 * to brush and preview together, so the two agree. Saving hands the saving panel to the manager,
 * which hides it at the end and reports a failure back through showError.
 */
#include "game/menu/flow/VXUICustomizationCanvasManager.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "game/menu/flow/VXCustomizationManager.h"
#include "game/menu/flow/VXUICustomizationDecalButton.h"
#include "game/shell/VXUISoundManagerInterface.h"
#include "game/shell/VX_STATICS.h"

namespace {

// An empty reference is skipped, so a scene may leave out a panel.
void setActive(const eng::Ref<eng::GameObject>& object, bool active) {
  if (eng::GameObject* o = object.get()) o->setActive(active);
}

// A missing toggle counts as off, which keeps its tool's panels hidden.
bool isOn(const eng::Ref<eng::Toggle>& toggle) { return toggle && toggle->isOn(); }

// Sets x outright instead of shifting it, so repeating the call changes nothing; y and z are kept.
void moveX(const eng::Ref<eng::RectTransform>& panel, float x) {
  if (eng::RectTransform* rt = panel.get()) {
    const eng::Vector3 p = rt->anchoredPosition3D();
    rt->setAnchoredPosition3D({x, p.y, p.z});
  }
}

}  // namespace

void VXUICustomizationCanvasManager::start() {
  if (ColorPicker* p = colorPickerDecal.get())
    decalToken_ = p->onColorChanged.add([this](eng::Color c) { OnColorChangedDecal(c); });
  if (ColorPicker* p = colorPickerSpray.get())
    sprayToken_ = p->onColorChanged.add([this](eng::Color c) { OnColorChangedSpray(c); });
  if (ColorPicker* p = colorPickerBucket.get())
    bucketToken_ = p->onColorChanged.add([this](eng::Color c) { OnColorChangedBucket(c); });
  subscribed_ = true;
  updatePaintDecal();
  const int width = eng::Screen::width();
  // A screen more than twice as wide as high.
  if (width > 0 && static_cast<float>(eng::Screen::height()) / static_cast<float>(width) < 0.5f) {
    moveX(painelTools, 100);
    moveX(painelButtons, -120);
    moveX(painelSliders, -120);
  }
  onSelectedDecal();
}

// The handlers capture this, so they must be removed before the object goes; a picker that
// outlives it would otherwise call into freed memory. Without a completed start there are no
// tokens to remove, which is what subscribed_ tells.
void VXUICustomizationCanvasManager::onDestroy() {
  if (!subscribed_) return;
  if (ColorPicker* p = colorPickerDecal.get()) p->onColorChanged.remove(decalToken_);
  if (ColorPicker* p = colorPickerSpray.get()) p->onColorChanged.remove(sprayToken_);
  if (ColorPicker* p = colorPickerBucket.get()) p->onColorChanged.remove(bucketToken_);
  subscribed_ = false;
}

void VXUICustomizationCanvasManager::playClick() {
  if (auto* sounds = eng::findObjectOfType<VXUISoundManagerInterface>()) sounds->playSelectButton();
}

void VXUICustomizationCanvasManager::whiten(ColorPicker* picker) {
  if (picker) picker->setColor(eng::Color(1, 1, 1, 1));
}

// A panel shows only when its tool is the one asked for and its toggle is on. The order in the
// braces is bucket, spray, decal: {false, true, false} with the spray toggle off hides the panels
// of all three tools.
void VXUICustomizationCanvasManager::showTool(const ToolState& on) {
  setActive(configBucket, on.bucket && isOn(toggleBucket));
  setActive(configSpray, on.spray && isOn(toggleSpray));
  setActive(configDecal, on.decal && isOn(toggleDecal));
  setActive(painelDecal, on.decal && isOn(toggleDecal));
  setActive(toolsBucket, on.bucket && isOn(toggleBucket));
  setActive(toolsSpray, on.spray && isOn(toggleSpray));
  setActive(toolsDecals, on.decal && isOn(toggleDecal));
}

void VXUICustomizationCanvasManager::onSelectedBucket() {
  playClick();
  showTool({true, false, false});
  whiten(colorPickerBucket.get());
}

void VXUICustomizationCanvasManager::onSelectedSpray() {
  playClick();
  showTool({false, true, false});
  whiten(colorPickerSpray.get());
  updateSprayCircle();
}

void VXUICustomizationCanvasManager::onSelectedDecal() {
  playClick();
  showTool({false, false, true});
  whiten(colorPickerDecal.get());
}

void VXUICustomizationCanvasManager::OnColorChangedBucket(const eng::Color& c) {
  if (sdk::painting::PaintSphere* brush = paintBucket.get()) brush->color = c;
}

void VXUICustomizationCanvasManager::OnColorChangedSpray(const eng::Color& c) {
  if (sdk::painting::PaintSphere* brush = paintSpray.get()) brush->color = c;
}

// The colour passed in is not used, because updatePaintDecal reads it from the picker along with
// the other decal settings.
void VXUICustomizationCanvasManager::OnColorChangedDecal(const eng::Color&) { updatePaintDecal(); }

// Pushes colour, scale and angle together, so a decal chosen after the sliders were moved takes
// over their present values. Without a picker the colour is white; without a chosen decal only the
// preview is tinted.
void VXUICustomizationCanvasManager::updatePaintDecal() {
  const eng::Color c = colorPickerDecal ? colorPickerDecal->color() : eng::Color::white();
  if (sdk::painting::PaintDecal* decal = paintDecalSelected.get()) {
    decal->color = c;
    decal->scale = {decalScale, decalScale, 2.0f};
    decal->angle = decalRotation;
  }
  if (eng::Image* preview = previewDecalImage.get()) preview->setColor(c);
}

void VXUICustomizationCanvasManager::updateSprayCircle() {
  // A radius of 0.2 gives k = 0.5 and a preview scale of 1. The clamp limits the preview alone:
  // below 0.04 the circle stays at 0.2 and above 0.4 at 2, while the brush takes the radius as it
  // is.
  const float k = std::clamp(sprayRadius / 0.4f, 0.1f, 1.0f);
  eng::CanvasGroup* preview = previewSprayImage.get();
  if (preview) preview->transform().setLocalScale({2 * k, 2 * k, 2 * k});
  if (sdk::painting::PaintSphere* brush = paintSpray.get()) brush->radius = sprayRadius;
  // Hardness shows as opacity: 25 gives an alpha of 0.5.
  if (preview) preview->setAlpha(sprayHardness / 50.0f);
  if (sdk::painting::PaintSphere* brush = paintSpray.get()) brush->hardness = sprayHardness;
}

void VXUICustomizationCanvasManager::onDecalImageSelected(VXUICustomizationDecalButton& button) {
  if (eng::Image* preview = previewDecalImage.get())
    preview->setSprite(button.icon ? button.icon->sprite() : nullptr);
  // Cleared first, so a button without a demo target leaves no decal chosen instead of keeping the
  // one before.
  paintDecalSelected = nullptr;
  if (button.demoButton && button.demoButton->target)
    paintDecalSelected = button.demoButton->target->getComponent<sdk::painting::PaintDecal>();
  updatePaintDecal();
}

void VXUICustomizationCanvasManager::onRotationSlider(const eng::Slider& slider) {
  decalRotation = slider.value();
  if (previewDecalImage) previewDecalImage->transform().setLocalEulerAngles({0, 0, decalRotation});
  updatePaintDecal();
}

void VXUICustomizationCanvasManager::onScaleSlider(const eng::Slider& slider) {
  decalScale = slider.value();
  if (previewDecalImage) previewDecalImage->transform().setLocalScale({decalScale, decalScale, decalScale});
  updatePaintDecal();
}

void VXUICustomizationCanvasManager::onSprayRadiusSlider(const eng::Slider& slider) {
  sprayRadius = slider.value();
  updateSprayCircle();
}

void VXUICustomizationCanvasManager::onSprayHardnessSlider(const eng::Slider& slider) {
  sprayHardness = slider.value();
  updateSprayCircle();
}

void VXUICustomizationCanvasManager::onSavePaiting() {
  playClick();
  save(false);
}

void VXUICustomizationCanvasManager::onSaveToMenu() { save(true); }

void VXUICustomizationCanvasManager::save(bool backToMenu) {
  setActive(painelSaveChanges, false);
  setActive(painelError, false);
  setActive(painelSaving, true);
  if (auto* manager = eng::findObjectOfType<VXCustomizationManager>()) {
    // The manager hides this panel when the sequence ends.
    manager->painelSaving = painelSaving;
    manager->saveWithThread(backToMenu);
  }
}

// Only opens the question about unsaved changes; the scene changes later, through onGoToMenu or at
// the end of a save made with backToMenu.
void VXUICustomizationCanvasManager::onMainMenu() { setActive(painelSaveChanges, true); }

void VXUICustomizationCanvasManager::onDiscard() {
  playClick();
  onGoToMenu();
}

void VXUICustomizationCanvasManager::onGoToMenu() {
  playClick();
  VX_STATICS::changeScene(VX_STATICS::SCENES::MENU_SCENE);
}

void VXUICustomizationCanvasManager::onLoadDefault() {
  playClick();
  // The manager ignores the request while a save or reset is running.
  if (auto* manager = eng::findObjectOfType<VXCustomizationManager>()) manager->loadDefault();
}

// Called by the manager's fail; the text is set first, so the panel does not open with an earlier
// message.
void VXUICustomizationCanvasManager::showError(const std::string& message) {
  if (eng::Text* text = textError.get()) text->setText(message);
  setActive(painelError, true);
}

void VXUICustomizationCanvasManager::onCloseError() {
  playClick();
  setActive(painelError, false);
}
