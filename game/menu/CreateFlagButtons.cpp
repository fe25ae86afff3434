/*
 * Restores the stored flag at start and carries out a new choice. Start does not call SelectedFlag
 * itself: it fires the matching toggle, and the scene's binding leads through the flag button back
 * to SelectedFlag, so a restored flag takes the same path as a clicked one.
 */
#include "game/menu/CreateFlagButtons.h"

#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Toggle.h"
#include "game/menu/FlagButton.h"
#include "game/shell/StoredKeys.h"

void CreateFlagButtons::start() {
  const std::string stored = eng::settings().getString(StoredKeys::kFlagSelected, kDefaultFlag);
  for (const eng::Ref<FlagButton>& entry : flagButtons) {
    FlagButton* button = entry.get();
    if (!button || button->gameObject().name() != stored) continue;
    if (eng::Toggle* toggle = button->myToggle.get()) {
      // One value change with true, whatever the toggle showed before: the scene's binding to
      // FlagButton::OnFlagClicked makes the choice.
      toggle->setIsOnWithoutNotify(true);
      toggle->onValueChanged.invoke(true);
    }
    break;
  }
  // Needed although SelectedFlag hides the panel too: when no button carries the stored code, no
  // choice is made.
  if (eng::GameObject* panel = flagsPanel.get()) panel->setActive(false);
}

void CreateFlagButtons::SelectedFlag(const std::string& name) {
  eng::Settings& store = eng::settings();
  store.setString(StoredKeys::kFlagSelected, name);
  store.save();
  if (eng::Image* image = flagImage.get()) {
    const auto* sprite = spriteFor(name);
    image->setSprite(sprite ? *sprite : nullptr);
  }
  if (eng::Text* label = flagName.get()) {
    for (const FlagJson& flag : flags) {
      if (flag.abrev == name) {
        label->setText(flag.country);
        break;
      }
    }
  }
  if (eng::GameObject* panel = flagsPanel.get()) panel->setActive(false);
}

// The result points into flagSprites, so it holds only until that list is changed.
const std::shared_ptr<const eng::Sprite>* CreateFlagButtons::spriteFor(std::string_view code) const {
  for (const auto& sprite : flagSprites)
    if (sprite && eng::text::toUpperInvariant(sprite->name) == code) return &sprite;
  return nullptr;
}
