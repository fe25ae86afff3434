#pragma once
// A toggle drawn as one image whose colour and sprite follow four looks: normal, pointer over, pressed
// and selected. A click always switches it on; only its group switches it off. While a touch slides
// across it, the pointer-event trigger on its object is held off, so the entries bound there (a click
// sound, a mission card's choice) run only for a press that stays put.

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerMoveHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/Sprite.h"

class VXToggleGroup;

class VXToggle : public eng::Behaviour,
                 public eng::PointerEnterHandler,
                 public eng::PointerExitHandler,
                 public eng::PointerClickHandler,
                 public eng::PointerDownHandler,
                 public eng::PointerMoveHandler,
                 public eng::PointerUpHandler {
 public:
  eng::Color normalColor{0, 128.0f / 255, 147.0f / 255, 1};
  eng::Color overColor{0, 1, 0.8152866f, 1};
  eng::Color pressedColor{30.0f / 255, 187.0f / 255, 158.0f / 255, 1};
  eng::Color selectedColor{0, 1, 0.8152866f, 1};
  // Each optional: a look without its sprite keeps the image's present sprite.
  std::shared_ptr<const eng::Sprite> normalSprite;
  std::shared_ptr<const eng::Sprite> overSprite;
  std::shared_ptr<const eng::Sprite> pressedSprite;
  std::shared_ptr<const eng::Sprite> selectedSprite;
  eng::Ref<eng::Image> checkBox;  // the image that shows the look
  bool isOn = false;
  eng::Ref<VXToggleGroup> group;  // optional
  eng::Ref<eng::EventTrigger> eventTrigger;  // the one on this object, found at start (may be absent)

  // Finds the trigger, registers with the group (which may select this toggle at once) and shows the
  // resting look.
  void start() override;
  void Select();
  void Deselect();

  void onPointerEnter(eng::PointerEventData& eventData) override;
  void onPointerExit(eng::PointerEventData& eventData) override;
  void onPointerClick(eng::PointerEventData& eventData) override;
  void onPointerDown(eng::PointerEventData& eventData) override;
  void onPointerMove(eng::PointerEventData& eventData) override;
  void onPointerUp(eng::PointerEventData& eventData) override;

 private:
  void showLook(const eng::Color& color, const std::shared_ptr<const eng::Sprite>& sprite);
  // The resting look: selected while on, else normal.
  void showRestingLook();
};
