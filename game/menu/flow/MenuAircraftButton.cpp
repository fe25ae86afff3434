/*
 * Fills one aircraft button with its data and random decoration, and passes its click on.
 * FillButton stores the key, the preview and the controller that OnButtonClick later uses, so it
 * or the scene data must have set them before a click can reach those two. The name goes out
 * through the two labels: splitName divides it, and displayName reads the label texts back for the
 * preview and the controller.
 */
#include "game/menu/flow/MenuAircraftButton.h"

#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"
#include "game/menu/VXMenuButtonItem.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "game/menu/flow/RotateAround.h"
#include "game/menu/flow/SpawnModelOnMenu.h"

namespace {

std::string join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    if (i > from) out += ' ';
    out += words[i];
  }
  return out;
}

void setText(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (eng::Text* t = label.get()) t->setText(text);
}

// Gives a random element, or null for an empty list so that the caller leaves its image alone. The
// pointer refers into the list and holds only while the list is unchanged.
template <class T>
const T* pick(const std::vector<T>& items) {
  if (items.empty()) return nullptr;
  return &items[static_cast<std::size_t>(eng::Random::global().range(0, static_cast<int>(items.size())))];
}

}  // namespace

// The controller comes last: its OnAircraftSelected stores the choice and updates the card after
// the item and the preview have been told. Each receiver is optional and is skipped when absent.
void MenuAircraftButton::OnButtonClick() {
  if (VXMenuButtonItem* item = getComponent<VXMenuButtonItem>()) item->OnButtonPressed();
  if (RotateAround* orbit = eng::findObjectOfType<RotateAround>()) orbit->resetRotation();
  if (SpawnModelOnMenu* preview = spawn.get()) preview->SpawnModel(myAircraftKey, displayName());
  if (MenuScrollsController* controller = scrollsController.get()) controller->OnAircraftSelected(*this);
}

std::string MenuAircraftButton::displayName() const {
  const std::string first = aircraftMainLabel ? aircraftMainLabel->text() : std::string();
  const std::string second = aircraftSecondLabel ? aircraftSecondLabel->text() : std::string();
  // The blank is added even when the second label is empty, so a one-word name ends in a blank.
  return first + " " + second;
}

std::pair<std::string, std::string> MenuAircraftButton::splitName(const std::string& aircraftName) {
  std::string flat = aircraftName;
  for (char& c : flat)
    if (c == '\n') c = ' ';
  const std::vector<std::string> words = eng::text::split(flat, ' ');
  const std::size_t n = words.size();
  // The halving rounds down, so the second line gets the extra word: three words split 1 and 2,
  // five split 2 and 3.
  if (n >= 3) return {join(words, 0, n / 2), join(words, n / 2, n)};
  if (n == 2) return {words[0], words[1]};
  return {aircraftName, ""};
}

void MenuAircraftButton::FillButton(const std::string& aircraftName, const std::string& key,
                                    VX_STATICS::MENU_FAMILY newFamily, SpawnModelOnMenu* newSpawn,
                                    MenuScrollsController& controller, std::shared_ptr<const eng::Sprite> sprite) {
  scrollsController = controller;
  spawn = newSpawn;
  family = newFamily;
  myAircraftKey = key;
  // The menu item on this object is bound to its record by the object's name, so the name must be
  // the key itself.
  gameObject().setName(key);
  if (eng::Image* image = aircraftImage.get()) image->setSprite(std::move(sprite));
  if (eng::Image* image = barcode.get())
    if (const auto* s = pick(barcodes)) image->setSprite(*s);
  if (eng::Image* image = background.get())
    if (const auto* s = pick(backgrounds)) image->setSprite(*s);

  const auto [first, second] = splitName(aircraftName);
  setText(aircraftMainLabel, first);
  setText(aircraftSecondLabel, second);

  // Each title label gets a different entry of the text arrays while any is left undrawn.
  std::vector<std::size_t> undrawn(titlesText.size());
  std::iota(undrawn.begin(), undrawn.end(), std::size_t{0});
  for (std::size_t i = 0; i < titles.size() && !undrawn.empty(); ++i) {
    const auto slot = static_cast<std::size_t>(eng::Random::global().range(0, static_cast<int>(undrawn.size())));
    const std::size_t a = undrawn[slot];
    undrawn.erase(undrawn.begin() + static_cast<std::ptrdiff_t>(slot));
    setText(titles[i], titlesText[a]);
    // The same index serves both arrays, so a description stays with its title. A title without a
    // matching description leaves that label's text as it was.
    if (i < descriptions.size() && a < descriptionsText.size()) setText(descriptions[i], descriptionsText[a]);
  }
  if (!headers1.empty()) {
    // One draw serves both header lines, which keeps the pair together.
    const auto b = static_cast<std::size_t>(eng::Random::global().range(0, static_cast<int>(headers1.size())));
    setText(header1, headers1[b]);
    if (b < headers2.size()) setText(header2, headers2[b]);
  }
}
