#pragma once
// The aircraft card on the collapsed aircraft list: a copy of the chosen aircraft button's looks.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MenuAircraftButton;

class ButtonShowAircraftScroll : public eng::Behaviour {
 public:
  eng::Ref<eng::Image> aircraftImage;
  eng::Ref<eng::Image> background;
  eng::Ref<eng::Image> barcode;
  eng::Ref<eng::Text> aircraftMainLabel;
  eng::Ref<eng::Text> aircraftSecondLabel;
  std::vector<eng::Ref<eng::Text>> titles;
  std::vector<eng::Ref<eng::Text>> descriptions;
  eng::Ref<eng::Text> header1;
  eng::Ref<eng::Text> header2;

  // Sprites and texts from the button; the card's own label arrays say how many are copied.
  void Copy(const MenuAircraftButton& button);

  std::string typeName() const override { return "ButtonShowAircraftScroll"; }
};
