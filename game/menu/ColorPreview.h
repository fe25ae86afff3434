/*
 * Binds a graphic to a ColorPicker from start() to onDestroy() through one event subscription.
 */
#pragma once
// A swatch that always shows its picker's colour.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "game/menu/ColorPicker.h"

class ColorPreview : public eng::Behaviour {
 public:
  eng::Ref<eng::Graphic> _previewGraphic;
  eng::Ref<ColorPicker> _colorPicker;

  void start() override;
  void onDestroy() override;

 private:
  void show(const eng::Color& c);

  eng::EventToken subscription_{};
  // Tells whether subscription_ came from a picker; it stays false when start() found none.
  bool subscribed_ = false;
};
