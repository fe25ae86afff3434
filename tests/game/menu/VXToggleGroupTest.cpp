/*
 * Checks that toggles in a group behave like radio buttons and that the group remembers its
 * choice. Each toggle registers with its group at its start, one frame after it is enabled.
 * Selecting one turns the others off and saves its object name under a key built from the group
 * object's instance id. With autoSelectedLastToggleOnLoading set, a toggle whose name matches the
 * stored one is selected as it registers, so the store must be filled before the toggles are made.
 */
#include "game/menu/VXToggleGroup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/menu/VXToggle.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using balsa::test::MenuFixture;

class ToggleGroupTest : public MenuFixture {
 protected:
  VXToggleGroup& makeGroup(bool autoSelect) {
    group = &eng::GameObject::create("Maps").addComponent<VXToggleGroup>();
    group->autoSelectedLastToggleOnLoading = autoSelect;
    return *group;
  }
  // Toggles in the group, each with its image; they register at their start (the next frame).
  void makeToggles(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      // Inactive until the image and group are set, since the start needs both.
      eng::GameObject& go = inactiveRoot(name);
      VXToggle& t = go.addComponent<VXToggle>();
      t.checkBox = &go.addComponent<eng::Image>();
      t.group = group;
      go.setActive(true);
      toggles.push_back(&t);
    }
    // Runs the starts, so the group knows the toggles when this returns.
    frames();
  }
  // Rebuilt here independently of storeKey() so that the two can be compared. It reads the current
  // group, so makeGroup must come first.
  std::string key() const { return "TOGGLE_GROUP_" + std::to_string(group->gameObject().instanceId()); }
  std::vector<bool> onFlags() const {
    std::vector<bool> out;
    for (VXToggle* t : toggles) out.push_back(t->isOn);
    return out;
  }

  VXToggleGroup* group = nullptr;
  std::vector<VXToggle*> toggles;
  eng::PointerEventData data;
};

TEST_F(ToggleGroupTest, AClickSelectsOneAndStoresItsName) {
  makeGroup(false);
  makeToggles({"SCENE_MAP_1", "SCENE_MAP_2", "SCENE_MAP_3"});
  ASSERT_EQ(group->toggles.size(), 3u);
  EXPECT_EQ(group->storeKey(), key());
  toggles[0]->onPointerClick(data);
  toggles[2]->onPointerClick(data);
  // The click on the third toggle has to undo the first, in the flag as well as in the colour.
  EXPECT_EQ(onFlags(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(toggles[0]->checkBox->color(), toggles[0]->normalColor);
  EXPECT_EQ(toggles[2]->checkBox->color(), toggles[2]->selectedColor);
  EXPECT_EQ(store().getString(key()), "SCENE_MAP_3");
  EXPECT_FALSE(store().dirty());
}

TEST_F(ToggleGroupTest, ClickingTheSelectedToggleKeepsItOnAndStoresItAgain) {
  makeGroup(false);
  makeToggles({"A", "B"});
  toggles[1]->onPointerClick(data);
  // Removed so that the second click has to write the name again to pass.
  store().deleteKey(key());
  toggles[1]->onPointerClick(data);
  EXPECT_EQ(onFlags(), (std::vector<bool>{false, true}));
  EXPECT_EQ(store().getString(key()), "B");
}

struct RestoreCase {
  const char* name;
  bool autoSelect;
  std::optional<std::string> stored;
  std::vector<bool> expected;  // A, B, C
};

// Shows the case name in test messages instead of raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class ToggleGroupRestoreTest : public ToggleGroupTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(ToggleGroupRestoreTest, TheStoredToggleIsSelectedWhenItRegisters) {
  const RestoreCase& c = GetParam();
  makeGroup(c.autoSelect);
  if (c.stored) store().setString(key(), *c.stored);
  makeToggles({"A", "B", "C"});
  EXPECT_EQ(onFlags(), c.expected);
  EXPECT_EQ(store().getString(key()), c.stored.value_or(""));
}

// With "B" stored, the middle toggle comes on only if the group may restore. "Z" matches no toggle
// and switches none on. The store keeps its value in each case, even where it was not used.
INSTANTIATE_TEST_SUITE_P(
    Stores, ToggleGroupRestoreTest,
    ::testing::Values(RestoreCase{"Restored", true, "B", {false, true, false}},
                      RestoreCase{"RestoreOff", false, "B", {false, false, false}},
                      RestoreCase{"NothingStored", true, std::nullopt, {false, false, false}},
                      RestoreCase{"StaleName", true, "Z", {false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToggleGroupTest, AToggleRegisteringLaterIsRestoredAndDeselectsTheOthers) {
  makeGroup(true);
  makeToggles({"A", "B"});
  toggles[0]->Select();
  store().setString(key(), "C");  // as another run of the scene would have left it
  // Adds to the two existing toggles. When C registers, its name matches the store, so it comes on
  // and A, selected by hand before, goes off.
  makeToggles({"C"});
  EXPECT_EQ(onFlags(), (std::vector<bool>{false, false, true}));
}

TEST_F(ToggleGroupTest, EachGroupObjectHasItsOwnKey) {
  makeGroup(false);
  const std::string first = key();
  // Points group at a second object with the same name, so the keys can differ only through the
  // instance id.
  makeGroup(false);
  EXPECT_NE(key(), first);
}

TEST_F(ToggleGroupTest, DestroyedTogglesAreSkipped) {
  makeGroup(false);
  makeToggles({"A", "B"});
  eng::destroy(&toggles[0]->gameObject());
  frames();
  // The destroyed toggle's pointer must not be used again; after the erase, index 0 is B.
  // Selecting B then makes the group go through its members without touching A.
  toggles.erase(toggles.begin());
  toggles[0]->Select();
  EXPECT_TRUE(toggles[0]->isOn);
  EXPECT_EQ(store().getString(key()), "B");
}

}  // namespace
