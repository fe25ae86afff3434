/*
 * Follows an aircraft record from a menu item to the Play button and on to the subscribers of
 * OnPlayPressed. Selecting an item hands its record to the attached Play button, which keeps it in
 * lastInappSelected, shows its title and becomes visible; a click then raises the static event
 * with that record. An item whose key has no record hands on null, which hides Play and keeps the
 * event from being raised.
 */
#include "game/menu/VXMenuButtonPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/menu/VXInApps.h"
#include "game/menu/VXMenuButtonItem.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using balsa::test::MenuFixture;

class MenuButtonPlayTest : public MenuFixture {
 protected:
  MenuButtonPlayTest() {
    eng::GameObject& go = inactiveRoot("Play");
    ui = &go.addComponent<eng::Button>();
    play = &go.addComponent<VXMenuButtonPlay>();
    play->myButton = ui;
    label = &go.addChild("Title").addComponent<eng::Text>();
    label->setText("-");
    play->inAppName = label;
    // The click is passed on by hand here, so ui->press() covers the route from button to event,
    // while other tests call OnButtonPressed directly.
    ui->onClick.add([this] { play->OnButtonPressed(); });
    go.setActive(true);
  }

  // An aircraft item with Play attached, enabled and restored.
  VXMenuButtonItem& aircraft(const std::string& key) {
    // The object's name is the key by which the item finds its record.
    eng::GameObject& go = inactiveRoot(key);
    VXMenuButtonItem& it = go.addComponent<VXMenuButtonItem>();
    it.menuLocation = VXMenuButtonItem::MenuLocation::MENU_LOCATION_MAIN;
    it.myMenuButtons.emplace_back(play);
    go.setActive(true);
    return it;
  }

  std::vector<const VXInAppPurchase*> pressed;
  eng::Button* ui = nullptr;
  VXMenuButtonPlay* play = nullptr;
  eng::Text* label = nullptr;
};

TEST_F(MenuButtonPlayTest, HiddenUntilTheFirstSelectionThenShowsItsTitle) {
  VXMenuButtonItem& f14 = aircraft("f14");
  VXMenuButtonItem& concorde = aircraft("concorde");
  frames();
  EXPECT_FALSE(play->gameObject().activeSelf());
  EXPECT_EQ(label->text(), "-");

  f14.OnButtonPressed();
  EXPECT_TRUE(play->gameObject().activeSelf());
  EXPECT_TRUE(ui->interactable());
  EXPECT_EQ(label->text(), "Grumman F-14 Tomcat");

  concorde.OnButtonPressed();
  EXPECT_EQ(label->text(), "Aérospatiale Concorde");
  EXPECT_EQ(play->lastInappSelected, VXInApps::GetInApp("concorde"));
}

TEST_F(MenuButtonPlayTest, AClickRaisesOnPlayPressedWithTheLatestRecord) {
  const eng::EventToken token = VXMenuButtonPlay::OnPlayPressed.add([this](const VXInAppPurchase* r) { pressed.push_back(r); });
  VXMenuButtonItem& f14 = aircraft("f14");
  VXMenuButtonItem& votec = aircraft("votec351");
  frames();
  f14.OnButtonPressed();
  votec.OnButtonPressed();
  ui->press();
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0], VXInApps::GetInApp("votec351"));

  ASSERT_TRUE(VXMenuButtonPlay::OnPlayPressed.remove(token));
  ui->press();
  EXPECT_EQ(pressed.size(), 1u);
}

TEST_F(MenuButtonPlayTest, TheStoredAircraftIsHandedOnWhenTheMenuOpens) {
  // Stored before the items are enabled, since they restore the selection then; the key is the
  // name of the items' menu location.
  store().setString("MENU_LOCATION_MAIN", "cessna");
  aircraft("f14");
  aircraft("cessna");
  frames();
  EXPECT_TRUE(play->gameObject().activeSelf());
  EXPECT_EQ(label->text(), "Cessna 182 Skylane");
  VXMenuButtonPlay::OnPlayPressed.add([this](const VXInAppPurchase* r) { pressed.push_back(r); });
  play->OnButtonPressed();
  EXPECT_EQ(pressed, std::vector<const VXInAppPurchase*>{VXInApps::GetInApp("cessna")});
}

TEST_F(MenuButtonPlayTest, PressingWithoutSubscribersOrRecordIsHarmless) {
  // The first press has neither subscriber nor record, the second a subscriber but still no
  // record, and a null record must not reach it.
  play->OnButtonPressed();
  VXMenuButtonPlay::OnPlayPressed.add([this](const VXInAppPurchase* r) { pressed.push_back(r); });
  play->OnButtonPressed();
  EXPECT_TRUE(pressed.empty());  // no aircraft: nothing to fly
}

TEST_F(MenuButtonPlayTest, AnItemWithoutARecordHidesPlayAndNeverReachesIt) {
  VXMenuButtonPlay::OnPlayPressed.add([this](const VXInAppPurchase* r) { pressed.push_back(r); });
  VXMenuButtonItem& f14 = aircraft("f14");
  VXMenuButtonItem& unknown = aircraft("nosuchaircraft");
  frames();
  f14.OnButtonPressed();
  ASSERT_TRUE(play->gameObject().activeSelf());
  // Selected directly, as a stored selection or the test scene does: its attached buttons get null.
  unknown.selected(true);
  EXPECT_FALSE(play->gameObject().activeSelf());
  EXPECT_EQ(play->lastInappSelected, nullptr);
  // A null record hides Play but leaves the last title in the label.
  EXPECT_EQ(label->text(), "Grumman F-14 Tomcat");
  // Called directly, past the hidden button, so the missing record alone has to stop the event.
  play->OnButtonPressed();
  EXPECT_TRUE(pressed.empty());
  f14.OnButtonPressed();
  EXPECT_TRUE(play->gameObject().activeSelf());
  ui->press();
  EXPECT_EQ(pressed, std::vector<const VXInAppPurchase*>{VXInApps::GetInApp("f14")});
}

}  // namespace
