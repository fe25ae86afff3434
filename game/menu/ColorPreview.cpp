/*
 * Mirrors a colour picker onto a graphic: start() subscribes to the picker and onDestroy() ends
 * that subscription.
 */
#include "game/menu/ColorPreview.h"

void ColorPreview::start() {
  ColorPicker* picker = _colorPicker.get();
  if (!picker) return;
  subscription_ = picker->onColorChanged.add([this](eng::Color c) { show(c); });
  subscribed_ = true;
  // Paints the picker's current colour at once, without waiting for a change.
  show(picker->color());
}

void ColorPreview::onDestroy() {
  if (ColorPicker* picker = _colorPicker.get(); picker && subscribed_) picker->onColorChanged.remove(subscription_);
  subscribed_ = false;
}

void ColorPreview::show(const eng::Color& c) {
  if (eng::Graphic* graphic = _previewGraphic.get()) graphic->setColor(c);
}
