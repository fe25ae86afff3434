#pragma once
// A selectable that raises onClick when clicked while interactable.

#include "engine/core/Event.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public PointerClickHandler {
 public:
  Event<> onClick;

  // Raises onClick as a click would (when active and interactable).
  void press();

  void onPointerClick(PointerEventData& eventData) override;
  std::string typeName() const override { return "Button"; }
};

}  // namespace eng
