/*
 * Turns pointer events into looks of one image, and a click into a selection its group hears
 * about. Select calls the group's ToggleSelected, which runs Deselect on the other toggles;
 * Deselect reports nothing back, so the round ends there. Hovering and pressing only change the
 * drawing, while isOn decides which look the toggle returns to.
 */
#include "game/menu/VXToggle.h"

#include "engine/scene/GameObject.h"
#include "game/menu/VXToggleGroup.h"

void VXToggle::start() {
  eventTrigger = getComponent<eng::EventTrigger>();
  if (VXToggleGroup* g = group.get()) g->AddToggleToGroup(this);
  // Drawn last, because registering with the group may already have changed isOn.
  showRestingLook();
}

void VXToggle::Select() {
  isOn = true;
  showLook(selectedColor, selectedSprite);
  if (VXToggleGroup* g = group.get()) g->ToggleSelected(this);
}

void VXToggle::Deselect() {
  isOn = false;
  showLook(normalColor, normalSprite);
}

void VXToggle::onPointerEnter(eng::PointerEventData&) { showLook(overColor, overSprite); }

void VXToggle::onPointerExit(eng::PointerEventData&) { showRestingLook(); }

void VXToggle::onPointerClick(eng::PointerEventData&) { Select(); }

void VXToggle::onPointerDown(eng::PointerEventData&) { showLook(pressedColor, pressedSprite); }

void VXToggle::onPointerMove(eng::PointerEventData&) {
  if (eng::EventTrigger* trigger = eventTrigger.get()) trigger->setEnabled(false);
}

void VXToggle::onPointerUp(eng::PointerEventData&) {
  if (eng::EventTrigger* trigger = eventTrigger.get()) trigger->setEnabled(true);
}

void VXToggle::showLook(const eng::Color& color, const std::shared_ptr<const eng::Sprite>& sprite) {
  eng::Image* image = checkBox.get();
  if (!image) return;
  image->setColor(color);
  if (sprite) image->setSprite(sprite);
}

void VXToggle::showRestingLook() {
  eng::Image* image = checkBox.get();
  if (!image) return;
  image->setColor(isOn ? selectedColor : normalColor);
  // A toggle that is on but has no selected sprite falls back to the normal one, where showLook
  // would keep the present sprite.
  if (isOn && selectedSprite) {
    image->setSprite(selectedSprite);
  } else if (normalSprite) {
    image->setSprite(normalSprite);
  }
}
