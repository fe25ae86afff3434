#pragma once
// Base of the controls the player presses (buttons, toggles, sliders). It tracks whether pointers are
// over it or holding it down, and shows that state by tinting its target graphic.
//
// A selectable is interactable when its own flag is set and no canvas group above it says otherwise;
// one that is not still takes the pointer (it is hit and holds presses) but does nothing.

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace eng {

class Graphic;

class Selectable : public UIBehaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
  };

  bool interactable() const { return interactable_; }
  void setInteractable(bool v);
  // Interactable, and allowed by the canvas groups above.
  bool isInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  // The graphic tinted by the transition; the graphic on this object when not set.
  Ref<Graphic> targetGraphic;

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointersInside_ > 0; }
  bool isPointerDown() const { return pointersDown_ > 0; }

  void onPointerDown(PointerEventData& eventData) override;
  void onPointerUp(PointerEventData& eventData) override;
  void onPointerEnter(PointerEventData& eventData) override;
  void onPointerExit(PointerEventData& eventData) override;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  // Canvas groups change without telling anyone: the look follows each frame.
  void update() override { applyTransition(); }
  std::string typeName() const override { return "Selectable"; }

 protected:
  void applyTransition();

 private:
  bool interactable_ = true;
  int pointersInside_ = 0;
  int pointersDown_ = 0;
};

}  // namespace eng
