/*
 * Mirrors an aircraft button onto the card field by field, replacing what the card showed for the
 * aircraft before.
 */
#include "game/menu/flow/ButtonShowAircraftScroll.h"

#include "game/menu/flow/MenuAircraftButton.h"

namespace {

// A missing target is skipped, but a missing source clears the target, so the sprite of an earlier
// aircraft does not stay behind.
void copySprite(const eng::Ref<eng::Image>& to, const eng::Ref<eng::Image>& from) {
  if (eng::Image* image = to.get()) image->setSprite(from ? from->sprite() : nullptr);
}

void copyText(const eng::Ref<eng::Text>& to, const eng::Ref<eng::Text>& from) {
  if (eng::Text* label = to.get()) label->setText(from ? from->text() : std::string());
}

// Stops at the shorter list: with three card labels and two button labels, the third card label
// keeps its text.
void copyTexts(const std::vector<eng::Ref<eng::Text>>& to, const std::vector<eng::Ref<eng::Text>>& from) {
  for (std::size_t i = 0; i < to.size() && i < from.size(); ++i) copyText(to[i], from[i]);
}

}  // namespace

void ButtonShowAircraftScroll::Copy(const MenuAircraftButton& button) {
  copySprite(aircraftImage, button.aircraftImage);
  copySprite(background, button.background);
  copySprite(barcode, button.barcode);
  copyText(aircraftMainLabel, button.aircraftMainLabel);
  copyText(aircraftSecondLabel, button.aircraftSecondLabel);
  copyTexts(titles, button.titles);
  copyTexts(descriptions, button.descriptions);
  copyText(header1, button.header1);
  copyText(header2, button.header2);
}
