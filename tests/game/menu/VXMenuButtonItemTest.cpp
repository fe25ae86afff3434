/*
 * Exercises menu items that stand for aircraft, matched to purchase records by their object's
 * name. Pressing an item looks up its record, selects the item, deselects the others in its
 * location, saves the name under the location's key, hands the record to the attached buttons and
 * raises a static event. Enabling an item refreshes its title and mark at once, but the stored
 * selection is restored about a frame later, so tests call frames() before they press. Many tests
 * clear the journal or delete the key first, so that what appears afterwards can only come from
 * the step under test.
 */
#include "game/menu/VXMenuButtonItem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/menu/VXInApps.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using balsa::test::MenuFixture;
using Location = VXMenuButtonItem::MenuLocation;

// An action button that writes "<its name>:<record key or null>" for every record it is handed.
class RecordingButton : public VXMenuButton {
 public:
  // The journal belongs to the fixture; this button only keeps a pointer to it, so several buttons
  // can write to one list and show their calling order.
  explicit RecordingButton(std::vector<std::string>* journal) : journal_(journal) {}
  // The base call comes first so that lastInappSelected is still updated, which some tests read. A
  // null record is written as "null", for example "Attached:null".
  void OnMenuItemSelected(const VXInAppPurchase* record) override {
    VXMenuButton::OnMenuItemSelected(record);
    journal_->push_back(gameObject().name() + ":" + (record ? record->bundle : "null"));
  }

 private:
  std::vector<std::string>* journal_;
};

class MenuButtonItemTest : public MenuFixture {
 protected:
  // The defaults describe an ordinary main-menu item with one button and a plain label; a test
  // names just the options it changes.
  struct Options {
    Location location = Location::MENU_LOCATION_MAIN;
    bool withButton = true;
    bool sceneSelected = false;
    bool plainLabel = true;
    bool richLabel = false;
  };

  // An item named `name` with its own image, a title object, a selected mark and (by default) the
  // shared recording button attached; enabled when this returns.
  VXMenuButtonItem& item(const std::string& name, Options o) {
    // Kept inactive while it is wired, because the enable already looks up the labels and writes
    // the title and mark.
    eng::GameObject& go = inactiveRoot(name);
    // Starts switched off so that a test can see the item switch it on when a record is found, and
    // leave it off otherwise.
    go.addComponent<eng::Image>().setEnabled(false);
    VXMenuButtonItem& it = go.addComponent<VXMenuButtonItem>();
    eng::GameObject& title = go.addChild("Title");
    // The rich label is added before the plain one, so an item that simply took the first Text it
    // found would fail the case with both.
    if (o.richLabel) title.addComponent<eng::Text>().setSupportRichText(true);
    if (o.plainLabel) title.addComponent<eng::Text>().setSupportRichText(false);
    it.InAppTitle = title;
    it.InAppSelectedImage = go.addChild("Mark");
    it.menuLocation = o.location;
    if (o.withButton) it.myMenuButtons.emplace_back(button);
    it.setSelectedInScene(o.sceneSelected);
    // This triggers the enable; the restore is still waiting for a frame when the item is
    // returned.
    go.setActive(true);
    return it;
  }
  VXMenuButtonItem& item(const std::string& name) { return item(name, Options{}); }

  static bool markShown(const VXMenuButtonItem& it) { return it.InAppSelectedImage->activeSelf(); }
  static std::string title(const VXMenuButtonItem& it) { return it.InAppTitle->getComponent<eng::Text>()->text(); }

  std::vector<std::string> journal;
  // The base class has already built the engine by the time this initializer creates its object.
  RecordingButton* button = &eng::GameObject::create("Attached").addComponent<RecordingButton>(&journal);
};

// ---- selection within a location ----

struct LocationCase {
  Location location;
  const char* key;
};

// Runs the same steps in each location, since the location decides only which key the name is
// stored under.
class ItemLocationTest : public MenuButtonItemTest, public ::testing::WithParamInterface<LocationCase> {};

TEST_P(ItemLocationTest, SelectingAnotherItemMovesTheSelectionAndStoresItAtOnce) {
  VXMenuButtonItem& a = item("f14", {.location = GetParam().location});
  VXMenuButtonItem& b = item("votec351", {.location = GetParam().location});
  frames();
  // Selecting a first gives the second press something to undo.
  a.OnButtonPressed();
  ASSERT_TRUE(a.selected());
  EXPECT_TRUE(markShown(a));

  b.OnButtonPressed();
  EXPECT_FALSE(a.selected());
  EXPECT_FALSE(markShown(a));
  EXPECT_TRUE(b.selected());
  EXPECT_TRUE(markShown(b));
  EXPECT_EQ(VXMenuButtonItem::locationKey(GetParam().location), GetParam().key);
  EXPECT_EQ(store().getString(GetParam().key), "votec351");
  // A clean store means the press already saved it, and reading the file afresh confirms that the
  // name reached the disk.
  EXPECT_FALSE(store().dirty());
  EXPECT_EQ(savedStore().getString(GetParam().key), "votec351");
}

INSTANTIATE_TEST_SUITE_P(Locations, ItemLocationTest,
                         ::testing::Values(LocationCase{Location::MENU_LOCATION_NONE, "MENU_LOCATION_NONE"},
                                           LocationCase{Location::MENU_LOCATION_MAIN, "MENU_LOCATION_MAIN"},
                                           LocationCase{Location::MENU_LOCATION_INTERSTITIAL,
                                                        "MENU_LOCATION_INTERSTITIAL"},
                                           LocationCase{Location::MENU_LOCATION_OTHER, "MENU_LOCATION_OTHER"}));

// The two main-menu items share one selection while the third, in another location, keeps its own.
// Pressing main must therefore clear hidden but not other, and both keys hold their own names
// afterwards.
TEST_F(MenuButtonItemTest, OtherLocationsAndInactiveItemsFollowTheirOwnRules) {
  VXMenuButtonItem& main = item("f14");
  VXMenuButtonItem& other = item("cessna", {.location = Location::MENU_LOCATION_OTHER});
  VXMenuButtonItem& hidden = item("a380");
  frames();
  other.OnButtonPressed();
  hidden.OnButtonPressed();
  // Switched off only after it was selected, so the next press has to reach an inactive object to
  // clear its flag and mark.
  hidden.gameObject().setActive(false);
  main.OnButtonPressed();
  EXPECT_TRUE(other.selected());
  EXPECT_FALSE(hidden.selected());  // inactive, still deselected
  EXPECT_FALSE(markShown(hidden));
  EXPECT_EQ(store().getString("MENU_LOCATION_OTHER"), "cessna");
  EXPECT_EQ(store().getString("MENU_LOCATION_MAIN"), "f14");
}

// Selection goes by name, not by object: choosing the second "f14" leaves the first one on, where
// comparing objects would switch it off.
TEST_F(MenuButtonItemTest, ItemsWithTheSameNameInOneLocationAreSelectedTogether) {
  VXMenuButtonItem& first = item("f14");
  VXMenuButtonItem& second = item("f14");
  frames();
  first.OnButtonPressed();
  second.selected(true);
  EXPECT_TRUE(first.selected());
  EXPECT_TRUE(second.selected());
}

TEST_F(MenuButtonItemTest, SelectionHandsTheRecordToTheButtonsInOrderAndRaisesTheEvent) {
  std::vector<std::string> raised;
  // The event is static, so this listener stays attached until the fixture's destructor empties
  // the event for the next test.
  VXMenuButtonItem::onMenuItemSelected.add([&](const VXInAppPurchase* r) { raised.push_back(r ? r->bundle : "null"); });
  auto& second = eng::GameObject::create("Second").addComponent<RecordingButton>(&journal);
  VXMenuButtonItem& it = item("concorde");
  // Added behind the shared button, so the journal must list "Attached" before "Second".
  it.myMenuButtons.emplace_back(second);
  frames();
  // Cleared after the first frame so that just the press is recorded.
  journal.clear();
  it.OnButtonPressed();
  EXPECT_EQ(journal, (std::vector<std::string>{"Attached:concorde", "Second:concorde"}));
  EXPECT_EQ(raised, std::vector<std::string>{"concorde"});
  EXPECT_EQ(button->lastInappSelected, VXInApps::GetInApp("concorde"));
}

TEST_F(MenuButtonItemTest, DeselectingStoresNothingAndNotifiesNoOne) {
  VXMenuButtonItem& it = item("f14");
  frames();
  it.OnButtonPressed();
  // With the key gone, a deselection that wrote to the store would bring it back and be noticed.
  store().deleteKey("MENU_LOCATION_MAIN");
  journal.clear();
  it.selected(false);
  EXPECT_FALSE(it.selected());
  EXPECT_FALSE(markShown(it));
  EXPECT_FALSE(store().hasKey("MENU_LOCATION_MAIN"));
  EXPECT_TRUE(journal.empty());
}

// ---- pressing ----

struct ReselectionCase {
  bool allowReselection;
  bool selectsAgain;
};

class ItemReselectionTest : public MenuButtonItemTest, public ::testing::WithParamInterface<ReselectionCase> {};

// The first press selects the item in both cases. The key, the journal and the counter are then
// reset, so the second press shows whether the whole selection ran again: one store, one hand-over
// and one event with allowReselection, none without it.
TEST_P(ItemReselectionTest, PressingTheSelectedItem) {
  int raised = 0;
  VXMenuButtonItem::onMenuItemSelected.add([&](const VXInAppPurchase*) { ++raised; });
  VXMenuButtonItem& it = item("f14");
  it.allowReselection = GetParam().allowReselection;
  frames();
  it.OnButtonPressed();
  store().deleteKey("MENU_LOCATION_MAIN");
  journal.clear();
  raised = 0;
  it.OnButtonPressed();
  EXPECT_TRUE(it.selected());
  EXPECT_EQ(store().hasKey("MENU_LOCATION_MAIN"), GetParam().selectsAgain);
  EXPECT_EQ(journal.size(), GetParam().selectsAgain ? 1u : 0u);
  EXPECT_EQ(raised, GetParam().selectsAgain ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Flags, ItemReselectionTest,
                         ::testing::Values(ReselectionCase{false, false}, ReselectionCase{true, true}));

// "packtrainer" names a family and has no record. The press must stop before it touches any state,
// so the aircraft chosen earlier stays selected and stored.
TEST_F(MenuButtonItemTest, PressingAnItemWithoutARecordLogsAndChangesNothing) {
  VXMenuButtonItem& family = item("packtrainer");
  VXMenuButtonItem& aircraft = item("f14");
  frames();
  aircraft.OnButtonPressed();
  journal.clear();
  // Opened just before the press so that it captures the error the press logs.
  eng::log::Capture log;
  family.OnButtonPressed();
  EXPECT_TRUE(log.contains(eng::log::Level::Error, "[VXMenuItemButton|OnButtonPressed] InApp not found: packtrainer"));
  EXPECT_FALSE(family.selected());
  EXPECT_TRUE(aircraft.selected());
  EXPECT_EQ(store().getString("MENU_LOCATION_MAIN"), "f14");
  EXPECT_TRUE(journal.empty());
}

// Only the press insists on a record. Setting the selection directly still shows the mark and
// stores the name, and the buttons are handed null, so a button must be ready for a null record.
TEST_F(MenuButtonItemTest, AnItemWithoutARecordCanStillBeSelectedDirectly) {
  VXMenuButtonItem& family = item("packtrainer");
  frames();
  journal.clear();
  family.selected(true);
  EXPECT_TRUE(family.selected());
  EXPECT_TRUE(markShown(family));
  EXPECT_EQ(store().getString("MENU_LOCATION_MAIN"), "packtrainer");
  EXPECT_EQ(journal, std::vector<std::string>{"Attached:null"});
}

// An item with no attached button refuses selection on each path tried here: the flag from the
// scene, the setter and SetSelected, which returns false. Nothing is stored either.
TEST_F(MenuButtonItemTest, AnItemWithoutButtonsIsNeverSelected) {
  VXMenuButtonItem& it = item("f14", {.withButton = false, .sceneSelected = true});
  // Switched on by hand after the enable, so a refused selection that touched the mark would be
  // seen hiding it.
  it.InAppSelectedImage->setActive(true);
  frames();
  EXPECT_FALSE(it.selected());  // the scene's flag does not survive the restore
  it.selected(true);
  EXPECT_FALSE(it.selected());
  EXPECT_FALSE(it.SetSelected(true));
  EXPECT_FALSE(store().hasKey("MENU_LOCATION_MAIN"));
  EXPECT_TRUE(markShown(it));  // the mark is left as it was
}

// ---- restoring the stored selection ----

struct RestoreCase {
  const char* name;
  std::optional<std::string> stored;  // none: a fresh store
  bool firstSceneSelected;            // "f14" marked selected in the scene data
  std::vector<bool> expected;         // f14, votec351, cessna
  std::string storedAfter;            // "" when the key stays absent
};

// Lets the test library print a case by its name in messages instead of dumping its bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class ItemRestoreTest : public MenuButtonItemTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(ItemRestoreTest, TheStoredNameIsSelectedOnTheNextFrame) {
  const RestoreCase& c = GetParam();
  // Written before the items exist, as it would be by an earlier run.
  if (c.stored) store().setString("MENU_LOCATION_MAIN", *c.stored);
  std::vector<VXMenuButtonItem*> items{&item("f14", {.sceneSelected = c.firstSceneSelected}), &item("votec351"),
                                       &item("cessna")};
  EXPECT_EQ(items[1]->selected(), false);  // not yet: the restore waits for every item's enable
  frames();
  // The flag and the mark are checked together, since a restore must change both.
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->selected(), c.expected[i]) << items[i]->gameObject().name();
    EXPECT_EQ(markShown(*items[i]), c.expected[i]) << items[i]->gameObject().name();
  }
  EXPECT_EQ(store().getString("MENU_LOCATION_MAIN"), c.storedAfter);
}

// An absent key and the stored word "NONE" both count as no choice, so the item marked in the
// scene stays selected and its name is written: "f14". A stored name beats the scene's mark.
// "a380" matches none of the three items, so even the marked "f14" is cleared, and the stale name
// stays in the store.
INSTANTIATE_TEST_SUITE_P(
    Stores, ItemRestoreTest,
    ::testing::Values(RestoreCase{"FreshStoreKeepsTheSceneChoice", std::nullopt, true, {true, false, false}, "f14"},
                      RestoreCase{"FreshStoreWithoutChoice", std::nullopt, false, {false, false, false}, ""},
                      RestoreCase{"StoredNameWins", "votec351", true, {false, true, false}, "votec351"},
                      RestoreCase{"StoredNoneKeepsTheSceneChoice", "NONE", true, {true, false, false}, "f14"},
                      RestoreCase{"StaleNameSelectsNothing", "a380", true, {false, false, false}, "a380"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuButtonItemTest, EveryEnableRestoresAgain) {
  VXMenuButtonItem& a = item("f14");
  VXMenuButtonItem& b = item("votec351");
  frames();
  a.OnButtonPressed();
  a.gameObject().setActive(false);
  b.gameObject().setActive(false);
  // Changed while both items are inactive, so b can become selected only through the restore that
  // follows the new enable.
  store().setString("MENU_LOCATION_MAIN", "votec351");
  a.gameObject().setActive(true);
  b.gameObject().setActive(true);
  frames(2);  // one frame's length of delay: due on the first or second frame after the enables
  EXPECT_FALSE(a.selected());
  EXPECT_TRUE(b.selected());
  // The restore also hands the record over, so the attached button no longer holds "f14" from the
  // earlier press.
  EXPECT_EQ(button->lastInappSelected, VXInApps::GetInApp("votec351"));
}

// ---- title and mark ----

struct TitleCase {
  bool plain;
  bool rich;
  bool expectPlain;  // which label shows the title
};

class ItemTitleTest : public MenuButtonItemTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(ItemTitleTest, TheTitleGoesToThePlainLabelWhenThereIsOne) {
  const TitleCase& c = GetParam();
  VXMenuButtonItem& it = item("f14", {.plainLabel = c.plain, .richLabel = c.rich});
  // Picks the label the case expects to be filled; the item finds both labels itself during its
  // enable.
  eng::Text* shown = c.expectPlain ? it.text_InAppTitleText.get() : it.tmpro_InAppTitleText.get();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(), "Grumman F-14 Tomcat");
  // With both labels present the rich one must stay empty, or the title would be shown twice.
  if (c.plain && c.rich) {
    EXPECT_EQ(it.tmpro_InAppTitleText->text(), "");
  }
  EXPECT_TRUE(it.image_Button->enabled());
  EXPECT_TRUE(it.Initialized);
}

// Plain alone, rich alone, then both, where the plain label wins.
INSTANTIATE_TEST_SUITE_P(Labels, ItemTitleTest,
                         ::testing::Values(TitleCase{true, false, true}, TitleCase{false, true, false},
                                           TitleCase{true, true, true}));

// Without a record the name itself appears on the second line of the title, and the image stays
// off as the fixture left it.
TEST_F(MenuButtonItemTest, ANameThatIsNoKeyShowsTheNotFoundTitle) {
  VXMenuButtonItem& it = item("packglider");
  EXPECT_EQ(title(it), "INAPP NOT FOUND\npackglider");
  EXPECT_FALSE(it.image_Button->enabled());
  EXPECT_FALSE(markShown(it));
}

// Built without the item() helper so that the title, the mark and the image are all missing; a
// press must still select the item with those handles null.
TEST_F(MenuButtonItemTest, AnItemWithoutTitleObjectStillWorks) {
  eng::GameObject& go = inactiveRoot("f14");
  VXMenuButtonItem& it = go.addComponent<VXMenuButtonItem>();
  it.myMenuButtons.emplace_back(button);
  go.setActive(true);
  frames();
  it.OnButtonPressed();
  EXPECT_TRUE(it.selected());
  EXPECT_EQ(it.text_InAppTitleText.get(), nullptr);
  EXPECT_EQ(it.image_Button.get(), nullptr);
}

TEST_F(MenuButtonItemTest, ReEnablingRefreshesTheMarkFromTheFlag) {
  VXMenuButtonItem& it = item("f14");
  frames();
  it.OnButtonPressed();
  it.gameObject().setActive(false);
  // Hidden by hand while the item is off and its flag is still set, so flag and mark disagree
  // until the next enable. No frame runs after that enable, which rules out the delayed restore as
  // the cause.
  it.InAppSelectedImage->setActive(false);
  it.gameObject().setActive(true);
  EXPECT_TRUE(markShown(it));  // at the enable, before the restore
}

}  // namespace
