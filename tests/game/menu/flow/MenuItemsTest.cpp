// The list items' own rules: family names, aircraft names on two lines, decorative texts.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/menu/flow/MenuAircraftButton.h"
#include "game/menu/flow/MenuFamilyButton.h"
#include "game/menu/flow/MenuScrollsController.h"
#include "tests/game/menu/flow/FlowFixture.h"

namespace balsa::test {
namespace {

using F = VX_STATICS::MENU_FAMILY;

// A value without a name of its own comes out as its number in decimal, so 42 gives "42".
TEST(MenuFamilyButtonNames, EveryFamilyHasItsMenuName) {
  const std::pair<F, const char*> cases[] = {
      {F::NONE, "None"},
      {F::PACKAEROBATIC, "Aerobatic"},
      {F::PACKTRAINER, "Trainer"},
      {F::PACKEXCLUSIVE, "Exclusive"},
      {F::PACKSPECIAL, "Special"},
      {F::PACKGLIDER, "Glider"},
      {F::PACKWORLDWAR, "World War"},
      {F::PACKMODERNFIGHTERS, "Modern War"},
      {F::PACKCOMMERCIAL, "Commercial"},
      {F::PACKFOAMIE, "Foam"},
      {static_cast<F>(42), "42"},
  };
  for (const auto& [family, name] : cases) EXPECT_EQ(MenuFamilyButton::GetFamilyName(family), name);
}

// In these cases a lone word stays on the first line and longer titles put half their words there,
// rounded down: two or three words give 1, five give 2. A line feed parts words just as a blank
// does, so "Big\nStick 40" counts as three words and splits after "Big".
TEST(MenuAircraftButtonNames, SplitsTheTitleOverTwoLines) {
  struct Case {
    const char* title;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"Avistar", "Avistar", ""},
      {"Mudry CAP", "Mudry", "CAP"},
      {"Mudry CAP 232", "Mudry", "CAP 232"},
      {"Great Planes Avistar Elite Trainer", "Great Planes", "Avistar Elite Trainer"},
      {"Big\nStick 40", "Big", "Stick 40"},
      {"Two  blanks", "Two", " blanks"},  // the empty piece counts as a word
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const auto [first, second] = MenuAircraftButton::splitName(c.title);
    EXPECT_EQ(first, c.first) << c.title;
    EXPECT_EQ(second, c.second) << c.title;
  }
}

class MenuAircraftButtonFill : public FlowFixture {};

TEST_F(MenuAircraftButtonFill, NamesTheObjectByKeyAndDrawsDifferentDecorForEachTitle) {
  MenuScrollsController& controller = eng::GameObject::create("Controller").addComponent<MenuScrollsController>();
  // None of this controller's labels or lists is wired; it serves only as an argument to
  // FillButton, so it is kept disabled.
  controller.setEnabled(false);
  eng::GameObject& o = inactiveRoot("Button");
  auto& button = o.addComponent<MenuAircraftButton>();
  button.aircraftMainLabel = &o.addChild("Main").addComponent<eng::Text>();
  button.aircraftSecondLabel = &o.addChild("Second").addComponent<eng::Text>();
  button.titlesText = {"A", "B", "C"};
  button.descriptionsText = {"a", "b", "c"};
  // A pool with a single entry makes the drawn header the same for every seed.
  button.headers1 = {"H1"};
  button.headers2 = {"H2"};
  for (int i = 0; i < 3; ++i) {
    button.titles.push_back(&o.addChild("Title").addComponent<eng::Text>());
    button.descriptions.push_back(&o.addChild("Description").addComponent<eng::Text>());
  }
  button.header1 = &o.addChild("Header1").addComponent<eng::Text>();
  button.header2 = &o.addChild("Header2").addComponent<eng::Text>();
  // The same button is refilled for each seed, so a fill must draw from the whole pool again and
  // not from what the last one left. With three texts for three labels the set below must hold all
  // of them; one repeated draw would shrink it to two.
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    eng::Random::global().setSeed(seed);
    button.FillButton("Mudry CAP 232", "cap232", F::PACKAEROBATIC, nullptr, controller, nullptr);
    EXPECT_EQ(o.name(), "cap232");
    EXPECT_EQ(button.myAircraftKey, "cap232");
    EXPECT_EQ(button.displayName(), "Mudry CAP 232");
    std::set<std::string> drawn;
    for (int i = 0; i < 3; ++i) {
      // Capital and small ASCII letters lie 32 apart, so title "B" (66) must come with description
      // "b" (98).
      const std::string title = button.titles[static_cast<std::size_t>(i)]->text();
      drawn.insert(title);
      // Each description stays with its title.
      EXPECT_EQ(button.descriptions[static_cast<std::size_t>(i)]->text(),
                std::string(1, static_cast<char>(title[0] + 32)));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_EQ(button.header1->text(), "H1");
    EXPECT_EQ(button.header2->text(), "H2");
  }
}

}  // namespace
}  // namespace balsa::test
