/*
 * Builds the flag picker: an opener button showing the chosen flag, and a panel with a grid of
 * toggles, one per flag. The flags are painter functions on the unit square, which simple builders
 * combine by wrapping one painter in another; flagSprite samples each into a small texture.
 * flagDefs() is the single table behind it, and its order sets the order of the cells and of the
 * picker's lists. A toggle's change goes to the FlagButton on its cell, which holds a reference to
 * the picker component on the opener.
 */
#include "content/maps/MenuFlags.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/UiBlocks.h"
#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/menu/ChangeFlagRowCount.h"
#include "game/menu/CreateFlagButtons.h"
#include "game/menu/FlagButton.h"
#include "game/menu/HideOnDesktop.h"

namespace content {
namespace {

using eng::Color;
using eng::Vector2;
using namespace ui;

// The flag picker's window, a little denser than the palette's panels.
constexpr Color kPickerPanel{0.09f, 0.13f, 0.18f, 0.96f};

// The same 3:2 shape as the places where flags are shown, 72 by 48 on the opener and 90 by 60 in a
// cell, and as the factor 1.5 in the painters. Changing one means changing the others.
constexpr int kFlagWidth = 60;  // picture pixels, 3:2
constexpr int kFlagHeight = 40;
// Four rows of cells need 4 * 110 + 3 * 14 = 482 units of the grid's 820 - 220 = 600; a fifth
// would need 606 and run over.
constexpr Vector2 kCell{150, 110};  // grid cell, canvas units: the flag over its code
constexpr Vector2 kCellSpacing{14, 14};
constexpr Vector2 kWindowSize{1300, 820};

// ---- the flags, drawn on the unit square (u right, v up) ----

using Painter = std::function<Color(float u, float v)>;

Color rgb(int r, int g, int b) { return Color(static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1); }

const Color kWhite = rgb(255, 255, 255);
const Color kRed = rgb(206, 17, 38);
const Color kBlue = rgb(0, 56, 147);
const Color kGreen = rgb(0, 140, 69);
const Color kYellow = rgb(255, 205, 0);

// v points up, so it is reversed to count bands from the top: with three bands, v = 0.9 gives
// index 0. At v = 0 the index would be 3, which the minimum brings back to 2. The list must not be
// empty. Repeating a colour widens its band, as in Spain's two yellow quarters.
Painter horizontal(std::vector<Color> bands) {  // top band first
  return [bands](float, float v) {
    const auto i = static_cast<std::size_t>((1 - v) * static_cast<float>(bands.size()));
    return bands[std::min(i, bands.size() - 1)];
  };
}

Painter vertical(std::vector<Color> bands) {  // left band first
  return [bands](float u, float) {
    const auto i = static_cast<std::size_t>(u * static_cast<float>(bands.size()));
    return bands[std::min(i, bands.size() - 1)];
  };
}

// A disc of `radius` (share of the height) at (cu, cv) over another flag.
Painter disc(Painter under, float cu, float cv, float radius, Color color) {
  // Scaling u by 1.5 measures both directions in flag heights, so the disc comes out round.
  // Capturing by value gives the new painter its own copy of the one underneath, so nested
  // temporaries are fine.
  return [=](float u, float v) {
    const float du = (u - cu) * 1.5f, dv = v - cv;  // the flag is 3:2
    return du * du + dv * dv <= radius * radius ? color : under(u, v);
  };
}

// A cross of `width` (share of the height) centred at u = cu, over another flag.
Painter cross(Painter under, float cu, float width, Color color) {
  // The same scaling gives both arms equal thickness. Width 0.2 around u = 0.36 covers u from
  // about 0.29 to 0.43.
  return [=](float u, float v) {
    return std::abs((u - cu) * 1.5f) <= width / 2 || std::abs(v - 0.5f) <= width / 2 ? color : under(u, v);
  };
}

Color unitedStates(float u, float v) {
  // The canton hides the stripes, so it is tested first. Its lower edge at 0.46 falls close to the
  // seventh of the 13 stripes' end, 6/13 from the bottom.
  if (u < 0.4f && v > 0.46f) return rgb(60, 59, 110);
  // Stripes count from the top starting at 0, so even ones are red and both the top and bottom
  // stripes are red.
  return static_cast<int>((1 - v) * 13) % 2 == 0 ? rgb(178, 34, 52) : kWhite;
}

Color brazil(float u, float v) {
  // du + dv <= 1 describes a diamond reaching 0.42 of the width and 0.4 of the height from the
  // centre. The disc lies on top of it and therefore returns first.
  const float du = std::abs(u - 0.5f) / 0.42f, dv = std::abs(v - 0.5f) / 0.4f;
  const float cu = (u - 0.5f) * 1.5f, cv = v - 0.5f;
  if (cu * cu + cv * cv <= 0.2f * 0.2f) return rgb(0, 39, 118);
  return du + dv <= 1 ? kYellow : rgb(0, 151, 57);
}

// The first match wins, so the tests run from the topmost layer down: red cross, its white border,
// red diagonals, their white border, then the blue ground.
Color unitedKingdom(float u, float v) {
  const float x = (u - 0.5f) * 1.5f, y = v - 0.5f;
  if (std::abs(x) <= 0.07f || std::abs(y) <= 0.07f) return rgb(200, 16, 46);
  if (std::abs(x) <= 0.13f || std::abs(y) <= 0.13f) return kWhite;
  // x = 1.5 * y passes through the corners, since x is 0.75 where y is 0.5. The distance is taken
  // along x, so the bands look thinner than their limits: 0.06 is about 0.033 measured across the
  // line.
  const float diagonal = std::min(std::abs(x - y * 1.5f), std::abs(x + y * 1.5f));
  if (diagonal <= 0.06f) return rgb(200, 16, 46);
  if (diagonal <= 0.12f) return kWhite;
  return rgb(1, 33, 105);
}

Color unitedNations(float u, float v) {
  const float x = (u - 0.5f) * 1.5f, y = v - 0.5f;
  const float r = std::sqrt(x * x + y * y);
  // A simplified emblem: a thin outer ring and two crossing lines that stop at 0.18, with a centre
  // dot added in the return below.
  const bool ring = (r > 0.26f && r < 0.3f) || (r < 0.18f && std::abs(x) < 0.02f) || (r < 0.18f && std::abs(y) < 0.02f);
  return ring || r < 0.06f ? kWhite : rgb(0, 158, 219);
}

Color korea(float u, float v) {
  const float x = (u - 0.5f) * 1.5f, y = v - 0.5f;
  if (x * x + y * y > 0.25f * 0.25f) return kWhite;
  // The sine bends the border between the halves: it is 0.08 above the middle near x = 0.13 and as
  // far below near x = -0.13, almost one full wave across the disc.
  return y > 0.08f * std::sin(x * 12) ? rgb(205, 46, 58) : rgb(0, 71, 160);
}

// The code must be upper-case letters: flagSprite derives the lower-case sprite name from it by
// arithmetic. It also names the grid cell and is the text under the picture.
struct FlagDef {
  const char* code;
  const char* country;
  Painter paint;
};

const std::vector<FlagDef>& flagDefs() {
  // Built on the first call and kept for later ones. The builders' painters hold copies of their
  // colours, so nothing in the table depends on temporaries.
  static const std::vector<FlagDef> defs{
      {"UN", "United Nations", unitedNations},
      {"US", "United States", unitedStates},
      {"BR", "Brazil", brazil},
      {"GB", "United Kingdom", unitedKingdom},
      {"IN", "India", disc(horizontal({rgb(255, 153, 51), kWhite, rgb(19, 136, 8)}), 0.5f, 0.5f, 0.12f, rgb(0, 0, 128))},
      {"DE", "Germany", horizontal({rgb(0, 0, 0), rgb(221, 0, 0), rgb(255, 206, 0)})},
      {"FR", "France", vertical({kBlue, kWhite, rgb(239, 65, 53)})},
      {"IT", "Italy", vertical({kGreen, kWhite, kRed})},
      {"ES", "Spain", horizontal({rgb(170, 21, 27), kYellow, kYellow, rgb(170, 21, 27)})},
      {"PT", "Portugal", disc(vertical({rgb(0, 102, 0), rgb(0, 102, 0), kRed, kRed, kRed}), 0.4f, 0.5f, 0.2f, kYellow)},
      {"NL", "Netherlands", horizontal({rgb(174, 28, 40), kWhite, rgb(33, 70, 139)})},
      {"SE", "Sweden", cross(vertical({rgb(0, 106, 167)}), 0.36f, 0.2f, rgb(254, 204, 0))},
      {"RU", "Russia", horizontal({kWhite, rgb(0, 57, 166), rgb(213, 43, 30)})},
      {"JP", "Japan", disc(vertical({kWhite}), 0.5f, 0.5f, 0.3f, rgb(188, 0, 45))},
      {"KR", "South Korea", korea},
      {"CN", "China", disc(vertical({rgb(238, 28, 37)}), 0.17f, 0.75f, 0.12f, rgb(255, 255, 0))},
      {"CA", "Canada", disc(vertical({kRed, kWhite, kWhite, kRed}), 0.5f, 0.5f, 0.2f, kRed)},
      {"MX", "Mexico", disc(vertical({rgb(0, 104, 71), kWhite, rgb(206, 17, 38)}), 0.5f, 0.5f, 0.12f, rgb(140, 90, 40))},
      {"AR", "Argentina", disc(horizontal({rgb(116, 172, 223), kWhite, rgb(116, 172, 223)}), 0.5f, 0.5f, 0.1f,
                                rgb(246, 180, 14))},
      {"AU", "Australia", disc(cross(vertical({rgb(0, 0, 139)}), 0.25f, 0.08f, kWhite), 0.72f, 0.35f, 0.07f, kWhite)},
  };
  return defs;
}

std::shared_ptr<const eng::Sprite> flagSprite(const FlagDef& def) {
  auto texture = std::make_shared<eng::Texture2D>(kFlagWidth, kFlagHeight);
  // Adding 0.5 samples pixel centres, so u runs from 0.5/60 to 59.5/60 and no painter is asked for
  // the exact edge. Row 0 is the bottom of the flag, as v points up.
  for (int y = 0; y < kFlagHeight; ++y)
    for (int x = 0; x < kFlagWidth; ++x)
      texture->setPixel(x, y, def.paint((static_cast<float>(x) + 0.5f) / kFlagWidth, (static_cast<float>(y) + 0.5f) / kFlagHeight));
  texture->apply();
  texture->setName(std::string("Flag ") + def.code);
  // Lower case, as flag pictures are often named; the picker matches names in upper case.
  std::string name = def.code;
  // Shifts A..Z only: 'U' becomes 'u', but a digit or a lower-case letter would turn into some
  // other character.
  for (char& c : name) c = static_cast<char>(c - 'A' + 'a');
  return eng::Sprite::create(texture, name);
}

}  // namespace

eng::RectTransform& buildFlagPicker(eng::RectTransform& canvas, Vector2 size, Vector2 position) {
  eng::RectTransform& opener = place(canvas, "ButtonFlag", size, position, {1, 0});
  eng::Button& open = button(opener);
  opener.gameObject().addComponent<HideOnDesktop>();
  eng::Image& chosen = image(place(opener, "Flag", {72, 48}, {50, 0}, {0, 0.5f}), Color::white());
  chosen.setPreserveAspect(true);
  // Takes the width left beside the flag, ending 10 units from the right edge. For an opener 300
  // wide that is 190 units, so size.x has to be well above 110.
  eng::Text& country = label(place(opener, "Country", {size.x - 110, 44}, {-(size.x - 110) / 2 - 10, 0}, {1, 0.5f}),
                             "", 24, kDim, eng::TextAnchor::MiddleLeft);

  eng::RectTransform& panel = stretch(canvas, "FlagsPanel");
  image(panel, Color(0, 0, 0, 0.75f), true);
  eng::RectTransform& window = place(panel, "Window", kWindowSize, {0, 0});
  image(window, kPickerPanel, true);
  label(place(window, "Title", {600, 60}, {0, -50}, {0.5f, 1}), "Choose your flag", 40, kAccent);
  eng::RectTransform& grid = place(window, "Grid", {kWindowSize.x - 60, kWindowSize.y - 220}, {0, 0});
  auto& layout = grid.gameObject().addComponent<eng::GridLayoutGroup>();
  layout.setCellSize(kCell);
  layout.setSpacing(kCellSpacing);
  // Filling along the vertical axis makes the table's order run down a column before the next one
  // starts.
  layout.setStartAxis(eng::GridLayoutGroup::StartAxis::Vertical);
  grid.gameObject().addComponent<ChangeFlagRowCount>().layoutGroup = layout;
  auto& group = grid.gameObject().addComponent<eng::ToggleGroup>();
  // Pressing the chosen flag again must not choose another one for the player.
  group.allowSwitchOff = true;

  // On the opener, which is shown at start: the picker's start step restores the stored flag and
  // hides the panel before the first frame is drawn.
  auto& picker = opener.gameObject().addComponent<CreateFlagButtons>();
  picker.flagImage = chosen;
  picker.flagName = country;
  picker.flagsPanel = panel.gameObject();
  for (const FlagDef& def : flagDefs()) {
    // flags, flagSprites and flagButtons each grow by one entry per pass, so one index means the
    // same flag in all three. Skipping an entry in one list would shift the rest.
    picker.flags.push_back({def.code, def.country});
    const std::shared_ptr<const eng::Sprite> sprite = flagSprite(def);
    picker.flagSprites.push_back(sprite);

    eng::RectTransform& cell = grid.addChild(def.code);
    cell.setSizeDelta(kCell);
    image(cell, kButton, true);
    // A bar 6 units high along the cell's lower edge, given to the toggle below as its graphic to
    // mark the chosen flag.
    eng::RectTransform& mark = place(cell, "Selected", {kCell.x, 6}, {0, 3}, {0.5f, 0});
    eng::Image& flag = image(place(cell, "Picture", {90, 60}, {0, 14}), Color::white());
    flag.setSprite(sprite);
    label(place(cell, "Code", {kCell.x, 30}, {0, -38}), def.code, 22, kDim);
    auto& toggle = cell.gameObject().addComponent<eng::Toggle>();
    toggle.graphic = &image(mark, kAccent);
    toggle.setGroup(&group);
    // This name hides the button() helper for the rest of the loop body, so a call to the helper
    // has to come before it.
    auto& button = cell.gameObject().addComponent<FlagButton>();
    button.flagController = picker;
    button.myToggle = toggle;
    // Forwards switching off as well as on, so OnFlagClicked must tell them apart by its argument.
    // The captured reference is checked first in case the component is gone.
    toggle.onValueChanged.add([ref = eng::Ref<FlagButton>(button)](bool on) {
      if (ref) ref->OnFlagClicked(on);
    });
    picker.flagButtons.emplace_back(button);
  }
  eng::RectTransform& close = place(window, "ButtonCloseFlags", {260, 76}, {0, 60}, {0.5f, 0});
  // Only deactivates the panel; the cells and their toggles stay, and the opener's handler below
  // shows the same ones again.
  textButton(close, "Close", 30).onClick.add([ref = eng::Ref(&panel.gameObject())] {
    if (ref) ref->setActive(false);
  });
  open.onClick.add([ref = eng::Ref(&panel.gameObject())] {
    if (ref) ref->setActive(true);
  });
  return opener;
}

}  // namespace content
