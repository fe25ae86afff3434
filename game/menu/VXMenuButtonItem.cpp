/*
 * Ties a menu button to the catalogue record whose key is its object's name, and keeps one
 * selected name per menu location. Each enable refreshes the title and schedules CheckSelected(),
 * which restores the choice from settings; a press goes through OnButtonPressed(). Both end in
 * SetSelected(), which deselects the location's other items, saves the name and hands the record
 * to the action buttons.
 */
#include "game/menu/VXMenuButtonItem.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/menu/VXInApps.h"

void VXMenuButtonItem::onEnable() {
  UpdateInAppText();
  Initialize();
}

void VXMenuButtonItem::Initialize() {
  if (!Initialized) {
    UpdateComponentLinks();
    // On the first enable, the earlier call in onEnable() ran before the links were looked up, so
    // the title is written again.
    UpdateInAppText();
    Initialized = true;
  }
  // One frame's real length of delay puts the restore after this frame's enables of the other items.
  invoke("CheckSelected", eng::Time::unscaledDeltaTime(), [this] { CheckSelected(); });
}

void VXMenuButtonItem::UpdateComponentLinks() {
  image_Button = getComponent<eng::Image>();
  eng::GameObject* title = InAppTitle.get();
  if (!title) return;
  for (eng::Text* label : title->getComponents<eng::Text>()) {
    // The first label of each kind wins; titleLabel() then prefers the plain one.
    if (!label->supportRichText() && !text_InAppTitleText) text_InAppTitleText = label;
    if (label->supportRichText() && !tmpro_InAppTitleText) tmpro_InAppTitleText = label;
  }
}

void VXMenuButtonItem::UpdateInAppText() {
  const std::string& name = gameObject().name();
  const VXInAppPurchase* record = VXInApps::GetInApp(name);
  eng::Text* label = titleLabel();
  if (record) {
    if (eng::Image* image = image_Button.get()) image->setEnabled(true);
    if (label) label->setText(record->title);
    showSelectedMark(selected_);
  } else {
    if (label) label->setText(kTitleNotFound + "\n" + name);
    showSelectedMark(false);
  }
}

void VXMenuButtonItem::CheckSelected() {
  const std::string stored = eng::settings().getString(locationKey(menuLocation), kNoSelection);
  // With nothing stored, an item already marked selected becomes the choice and is saved.
  if (stored == kNoSelection && selected_) {
    SetSelected(true);
  } else {
    SetSelected(stored == gameObject().name());
  }
}

bool VXMenuButtonItem::SetSelected(bool value) {
  // An item without action buttons can't hold a selection; nothing is saved and its mark is left
  // as it was.
  if (myMenuButtons.empty()) {
    selected_ = false;
    return false;
  }
  selected_ = value;
  if (value) {
    const std::string& name = gameObject().name();
    for (VXMenuButtonItem* other : eng::findObjectsOfType<VXMenuButtonItem>(true)) {
      // The nested call passes false and so skips this block, which ends the recursion after one
      // level. Items with the same name keep their state.
      if (other->gameObject().name() != name && other->menuLocation == menuLocation) other->SetSelected(false);
    }
    eng::Settings& store = eng::settings();
    store.setString(locationKey(menuLocation), name);
    store.save();
    // May be null, since CheckSelected() can select an item that has no record; the buttons and
    // listeners then receive null.
    const VXInAppPurchase* record = VXInApps::GetInApp(name);
    for (const eng::Ref<VXMenuButton>& button : myMenuButtons)
      if (VXMenuButton* b = button.get()) b->OnMenuItemSelected(record);
    if (!onMenuItemSelected.empty()) onMenuItemSelected.invoke(record);
  }
  showSelectedMark(value);
  return selected_;
}

void VXMenuButtonItem::OnButtonPressed() {
  if (!allowReselection && selected_) return;
  const std::string& name = gameObject().name();
  if (!VXInApps::GetInApp(name)) {
    eng::log::error("[VXMenuItemButton|OnButtonPressed] InApp not found: " + name);
    return;
  }
  SetSelected(true);
}

std::string VXMenuButtonItem::locationKey(MenuLocation location) { return eng::text::enumName(location); }

eng::Text* VXMenuButtonItem::titleLabel() const {
  if (eng::Text* plain = text_InAppTitleText.get()) return plain;
  return tmpro_InAppTitleText.get();
}

void VXMenuButtonItem::showSelectedMark(bool shown) {
  if (eng::GameObject* mark = InAppSelectedImage.get()) mark->setActive(shown);
}
