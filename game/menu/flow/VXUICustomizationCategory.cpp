/*
 * The next and previous handlers move the index around the ring of categories, and
 * changeCategory() then brings the lists, dots and title into line with it. The decal is selected
 * before the lists are switched, so a newly opened list is normally still hidden at that moment.
 */
#include "game/menu/flow/VXUICustomizationCategory.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/menu/flow/VXUICustomizationDecalButton.h"
#include "game/menu/flow/VXUICustomizationScrollView.h"

void VXUICustomizationCategory::start() {
  index = 0;
  changeCategory();
}

void VXUICustomizationCategory::onNextCategory() {
  if (categories.empty()) return;
  index = (index + 1) % static_cast<int>(categories.size());
  changeCategory();
}

void VXUICustomizationCategory::onPreviousCategory() {
  if (categories.empty()) return;
  // With four categories, 0 goes back to 3; a negative index also lands on the last.
  index = index <= 0 ? static_cast<int>(categories.size()) - 1 : index - 1;
  changeCategory();
}

void VXUICustomizationCategory::selectDecalOf(const VXUICustomizationCategoryConfig& category) {
  eng::Transform* list = category.scrollView.get();
  auto* scroll = list ? list->gameObject().getComponent<VXUICustomizationScrollView>() : nullptr;
  eng::RectTransform* content = scroll ? scroll->content.get() : nullptr;
  // A category without a list, scroll view or content selects nothing, and the decal chosen before
  // stays.
  if (!content) return;
  // The list's toggles in order, read from the content's children: a hidden list's toggles have left
  // their group until it is shown again.
  eng::Toggle* chosen = nullptr;
  // Stops at the first toggle that is on; children without a toggle are passed over.
  for (std::size_t i = 0; i < content->childCount() && !chosen; ++i) {
    eng::Toggle* toggle = content->child(i).gameObject().getComponent<eng::Toggle>();
    if (toggle && toggle->isOn()) chosen = toggle;
  }
  if (!chosen && content->childCount() > 0) {
    // Only the first child is tried here; if it carries no toggle, no decal is selected.
    chosen = content->child(0).gameObject().getComponent<eng::Toggle>();
    if (chosen) chosen->setIsOn(true);
  }
  if (!chosen) return;
  // Called directly, because a toggle that was already on has not changed and so cannot be relied
  // on to announce itself.
  if (auto* decal = chosen->gameObject().getComponent<VXUICustomizationDecalButton>()) decal->onSelectToggle();
}

void VXUICustomizationCategory::changeCategory() {
  const int count = static_cast<int>(categories.size());
  // Guards the title lookup at the end, which needs at least one category.
  if (count == 0) return;
  for (int i = 0; i < count; ++i)
    if (i == index) selectDecalOf(categories[static_cast<std::size_t>(i)]);
  for (int i = 0; i < count; ++i) {
    const VXUICustomizationCategoryConfig& category = categories[static_cast<std::size_t>(i)];
    if (eng::Transform* list = category.scrollView.get()) list->gameObject().setActive(i == index);
    // The open category's dot is 15 units wide and high, the others 5.
    const float side = i == index ? 15.0f : 5.0f;
    if (eng::RectTransform* dot = category.indicatorItem.get()) dot->setSizeDelta({side, side});
  }
  if (eng::Text* label = categoryLabel.get())
    label->setText(categories[static_cast<std::size_t>(index)].categoryName);
}
