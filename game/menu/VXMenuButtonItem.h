#pragma once
// A selectable menu item bound by its object's name to one aircraft of the catalogue. Within one menu
// location at most one item is selected; each location remembers the object name of its selected
// item in the settings store under the location's member name ("MENU_LOCATION_MAIN", default "NONE")
// and restores it whenever the items are enabled again. Selecting an item hands its record (null for a
// name that is no catalogue key, as with the family items) to the action buttons attached to it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/VXInAppPurchase.h"
#include "game/menu/VXMenuButton.h"

class VXMenuButtonItem : public eng::Behaviour {
 public:
  // The member names are the stored-settings keys of the locations; 2 to 5 are not used.
  enum class MenuLocation : std::int32_t {
    MENU_LOCATION_NONE = 0,
    MENU_LOCATION_MAIN = 1,
    MENU_LOCATION_INTERSTITIAL = 6,
    MENU_LOCATION_OTHER = 7,
  };

  static inline const std::string kTitleNotFound = "INAPP NOT FOUND";
  static inline const std::string kNoSelection = "NONE";

  // Raised on every selection with the item's record (null when it has none).
  static inline eng::Event<const VXInAppPurchase*> onMenuItemSelected;

  // Scene data.
  MenuLocation menuLocation = MenuLocation::MENU_LOCATION_NONE;
  bool allowReselection = false;  // a press on the selected item selects it again
  // Attached action buttons; an item without any never becomes selected.
  std::vector<eng::Ref<VXMenuButton>> myMenuButtons;
  eng::Ref<eng::GameObject> InAppTitle;          // optional; holds the title label
  eng::Ref<eng::GameObject> InAppSelectedImage;  // optional; shown while selected

  // Found by UpdateComponentLinks. The engine has one label type: on InAppTitle the plain label is
  // the first one with rich text off, the rich-text label the first one with it on.
  eng::Ref<eng::Image> image_Button;
  eng::Ref<eng::Text> text_InAppTitleText;
  eng::Ref<eng::Text> tmpro_InAppTitleText;
  bool Initialized = false;

  // The selection flag. Reading gives the stored flag; writing runs SetSelected and keeps its result.
  bool selected() const { return selected_; }
  void selected(bool value) { selected_ = SetSelected(value); }
  // The scene data's initial flag, set before the item is first enabled; it runs nothing.
  void setSelectedInScene(bool value) { selected_ = value; }

  // Each enable: UpdateInAppText, then Initialize.
  void onEnable() override;

  // The one-time set-up at the first call; every call schedules CheckSelected for a later frame, when
  // every item of the scene has been enabled.
  void Initialize();
  void UpdateComponentLinks();
  // The record's title (or the not-found text) on the title label, and the selected mark.
  void UpdateInAppText();
  // Restores the location's stored selection; an item marked selected in the scene data becomes the
  // remembered one while the location has none.
  void CheckSelected();
  // Selecting deselects every other item of the location (by object name, inactive ones included),
  // stores and saves the location's key, and hands the record to the attached buttons. Returns the
  // resulting flag: false for an item without attached buttons, whatever was asked.
  bool SetSelected(bool value);
  // The press (the aircraft button's click, or the item's own). Ignored on the selected item unless
  // allowReselection; an item without a record logs an error and stays as it is.
  void OnButtonPressed();

  // The settings key of a location: its member name.
  static std::string locationKey(MenuLocation location);

 private:
  // The plain label when there is one, else the rich-text label; null when neither.
  eng::Text* titleLabel() const;
  void showSelectedMark(bool shown);

  bool selected_ = false;
};

template <>
struct eng::text::EnumNames<VXMenuButtonItem::MenuLocation> {
  using E = VXMenuButtonItem::MenuLocation;
  static constexpr std::array entries{
      std::pair{E::MENU_LOCATION_NONE, std::string_view("MENU_LOCATION_NONE")},
      std::pair{E::MENU_LOCATION_MAIN, std::string_view("MENU_LOCATION_MAIN")},
      std::pair{E::MENU_LOCATION_INTERSTITIAL, std::string_view("MENU_LOCATION_INTERSTITIAL")},
      std::pair{E::MENU_LOCATION_OTHER, std::string_view("MENU_LOCATION_OTHER")},
  };
};
