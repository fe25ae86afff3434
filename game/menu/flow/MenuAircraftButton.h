#pragma once
// One aircraft of the menu's aircraft list. Its object is named by the aircraft's catalogue key and
// may carry the menu item bound to that record. The two name labels split the title in two lines;
// the decorative labels are drawn from the scene's text arrays.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/shell/VX_STATICS.h"

class MenuScrollsController;
class SpawnModelOnMenu;

class MenuAircraftButton : public eng::Behaviour {
 public:
  VX_STATICS::MENU_FAMILY family = VX_STATICS::MENU_FAMILY::NONE;
  std::string myAircraftKey;
  eng::Ref<SpawnModelOnMenu> spawn;
  eng::Ref<MenuScrollsController> scrollsController;

  // Display, all optional.
  eng::Ref<eng::Image> aircraftImage;
  eng::Ref<eng::Image> background;
  eng::Ref<eng::Image> barcode;
  std::vector<std::shared_ptr<const eng::Sprite>> backgrounds;
  std::vector<std::shared_ptr<const eng::Sprite>> barcodes;
  eng::Ref<eng::Text> aircraftMainLabel;
  eng::Ref<eng::Text> aircraftSecondLabel;
  std::vector<std::string> titlesText;  // parallel to descriptionsText
  std::vector<std::string> descriptionsText;
  std::vector<std::string> headers1;  // parallel to headers2
  std::vector<std::string> headers2;
  std::vector<eng::Ref<eng::Text>> titles;  // parallel to descriptions
  std::vector<eng::Ref<eng::Text>> descriptions;
  eng::Ref<eng::Text> header1;
  eng::Ref<eng::Text> header2;

  // Presses the menu item, puts the orbit camera back, asks the preview for the aircraft and reports
  // the choice.
  void OnButtonClick();
  void FillButton(const std::string& aircraftName, const std::string& key, VX_STATICS::MENU_FAMILY family,
                  SpawnModelOnMenu* spawn, MenuScrollsController& controller,
                  std::shared_ptr<const eng::Sprite> sprite);

  // The two name lines joined by a blank.
  std::string displayName() const;
  // The name split at blanks (line breaks count as blanks): with n >= 3 words the first n/2 go on
  // the first line; two words one each; otherwise all on the first line.
  static std::pair<std::string, std::string> splitName(const std::string& aircraftName);

  std::string typeName() const override { return "MenuAircraftButton"; }
};
