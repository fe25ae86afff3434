#pragma once
// The country-flag picker. The chosen code is stored as "FLAG_SELECTED" (default "UN", saved at once)
// and shown by its flag sprite and country name; the flag panel is hidden at start and after every
// choice (the scene opens it). The flag list, its sprites and buttons are scene data.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/menu/FlagJson.h"

class FlagButton;

class CreateFlagButtons : public eng::Behaviour {
 public:
  static inline const std::string kDefaultFlag = "UN";

  // A sprite belongs to a code when its name in upper case equals the code.
  std::vector<std::shared_ptr<const eng::Sprite>> flagSprites;
  std::vector<eng::Ref<FlagButton>> flagButtons;  // each on an object named by its code
  eng::Ref<eng::Image> flagImage;                 // shows the chosen flag
  eng::Ref<eng::Text> flagName;                   // optional; shows the chosen country
  eng::Ref<eng::GameObject> flagsPanel;           // holds the flag grid
  std::vector<FlagJson> flags;

  // Switches on the stored code's flag button, through its value-change binding, then hides the panel.
  void start() override;
  // Stores and saves the code, shows its sprite (none when no sprite matches) and its country (the
  // label is left alone when the list has no such code), and hides the panel.
  void SelectedFlag(const std::string& name);

  // The first sprite of flagSprites that belongs to the code; null when none does.
  const std::shared_ptr<const eng::Sprite>* spriteFor(std::string_view code) const;
};
