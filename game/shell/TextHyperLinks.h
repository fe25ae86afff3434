#pragma once
// Opens the link under the pointer when its rich-text label is clicked (the link's id is the address).

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Text.h"

class TextHyperLinks : public eng::Behaviour, public eng::PointerClickHandler {
 public:
  // The label on the same object (found at creation when the scene gives none).
  eng::Ref<eng::Text> textMessage;

  void awake() override;
  void onPointerClick(eng::PointerEventData& eventData) override;
};
